; Cycle counts by the first code byte, one instruction per range of the execution-state
; table; directives and data list none.
	.area	C (ABS)
	.org	0x1000
	nop
	mov.b	r0l,r1l
	shll	r2h
	mov.b	@0xff20,r0l
	mov.b	r0l,@0xff20
	bra	.
	mulxu	r0l,r1
	divxu	r0l,r1
	rts
	bsr	.
	rte
	jmp	@r0
	jmp	0x1234
	jmp	@@0x20
	jsr	@r0
	jsr	0x1234
	jsr	@@0x20
	bset	r1l,r0l
	btst	r1l,r0l
	bst	#1,r0l
	mov.b	@r1,r0l
	mov.w	@r1,r0
	mov.b	@0x1234,r0l
	mov.w	r0,@0x1234
	mov.b	@r1+,r0l
	push	r0
	mov.b	@[2,r1],r0l
	mov.w	r0,@[2,r1]
	bset	#1,r0l
	bld	#1,r0l
	mov.w	#1,r0
	eepmov
	btst	#1,@r1
	bset	#1,@r1
	btst	#1,@0xff20
	bset	#1,@0xff20
	add.b	#1,r0l
	mov.b	#1,r0l
	.setdp
	.byte	1,2
	.word	3
