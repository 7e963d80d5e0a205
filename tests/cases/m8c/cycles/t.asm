; Cycle counts by the first code byte: the telling rows and one row of every class.
	.area	C (ABS)
	ssc
	add	a,#1
	add	a,[1]
	add	a,[x+1]
	add	[1],a
	add	[x+1],a
	add	[1],#1
	add	[x+1],#1
	lcall	0x1234
	ljmp	0x1234
	reti
	ret
	jmp	.+2
	jacc	.+2
	index	.+2
	call	.+2
	jz	.+2
	push	a
	pop	x
	romx
	halt
	nop
	mov	a,#1
	mov	a,[1]
	mov	[1],[2]
	mvi	a,[1]
	swap	a,x
	inc	[x+1]
	asl	a
	tst	reg[x+1],#1
	and	reg[1],#1
	cmp	a,#1
	.byte	1
