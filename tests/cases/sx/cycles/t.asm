; Cycle counts by the base opcode: 3 for returns, retw, call and jmp, 4 for iread, 2 for the
; skips and bit tests, 1 for the rest.
	.area	C (ABS)
	and	w,0x0A
	add	0x0A,w
	mov	w,#1
	mov	w,++0x0A
	setb	0x0A.1
	clrb	0x0A.1
	nop
	page	1
	bank	1
	clr	w
	ret
	retp
	reti
	retiw
	retw	#1
	call	0x20
	jmp	0x20
	jmp	w
	jmp	pc+w
	iread
	movsz	w,--0x0A
	movsz	w,++0x0A
	decsz	0x0A
	incsz	0x0A
	snb	0x0A.1
	sb	0x0A.1
	sc
	sz
	skip
	.word	1
