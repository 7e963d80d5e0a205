; Instruction cycles: one for every one-byte opcode, two for jmp, jsr and every two-byte
; instruction after 23 or 33; directives and data list none.
	clra
	jid
	lqid
	jp	.
	jsrp	0x80
	lbi	1,9
	ld	r2
	rmb	3
	jmp	0x123
	jsr	0x7FF
	ldd	3,15
	xad	3,15
	skgbz	0
	skgbz	3
	lei	0
	ogi	15
	lbi	2,5
	or
	halt
	it
	came
	camq
	camt
	cema
	cqma
	ctma
	lid
	xan
	skgz
	sksz
	camr
	ing
	inh
	inin
	inil
	inl
	inr
	obd
	omg
	omh
	.cop	420
	.rom_1k
	.xad	0
	.setpg
	.byte	0x33, 0x00
