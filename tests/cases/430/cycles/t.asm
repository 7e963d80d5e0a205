; Cycle counts computed from the first word: format I by As and Ad (the constant generator
; counts as a register), format II by operation and As, jumps 2, directives none.
	.area	C (ABS)
	.org	0x1000
	mov	r4,r5
	mov.b	r4,r5
	mov	r4,pc
	mov	2(r4),r5
	mov	@r4,r5
	mov	@r4+,r5
	mov	@r4+,pc
	mov	#5,r5
	mov	#5,pc
	mov	#0,r5
	mov	#2,r5
	mov	#4,r5
	mov	#8,r5
	mov	&0x200,r5
	mov	r4,2(r5)
	mov	2(r4),2(r5)
	mov	@r4,2(r5)
	mov	@r4+,0(r5)
	mov	#5,2(r5)
	mov	#1,2(r5)
	add	&0x200,&0x202
	br	r5
	ret
	nop
	inc	r5
	clr	2(r5)
	rra	r5
	rra	2(r5)
	rra	@r5
	rra	@r5+
	swpb	r5
	sxt	@r5
	rrc.b	r5
	push	r5
	push	2(r5)
	push	@r5
	push	#5
	push	#4
	push.b	#8
	call	r5
	call	2(r5)
	call	@r5
	call	#0x1234
	reti
	jmp	.
	jne	.+4
	.word	1
