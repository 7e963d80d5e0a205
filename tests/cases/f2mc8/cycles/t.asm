; Cycle counts by the first code byte under each variant: the telling rows, one callv and one
; branch of each end of their runs, and rows whose counts are not listed.
	.area	C (ABS)
	.f2mc8l
	nop
	mulu	a
	divu	a
	ret
	reti
	call	0x1234
	jmp	0x1234
	callv	#0
	callv	#7
	bnc	.+2
	bz	.+2
	mov	a,#1
	.f2mc8fx
	nop
	mulu	a
	divu	a
	ret
	reti
	call	0x1234
	jmp	0x1234
	callv	#0
	callv	#7
	bnc	.+2
	bz	.+2
	mov	a,#1
