; Cycle counts by the first code byte, one row of every instruction class.
	.area	C (ABS)
	intr
	jp	.+2
	jmp	0x123
	jsr	0x123
	ld	a,#1
	ld	a,[b]
	ld	a,[b+]
	ld	a,[x]
	ld	a,0x20
	ld	[b],#1
	ld	[b+],#1
	ld	0x20,#1
	ld	b,#3
	ld	r1,#1
	ld	b,#0x20
	x	a,[b]
	x	a,[b+]
	x	a,[x]
	x	a,0x20
	add	a,[b]
	add	a,#1
	add	a,0x20
	ifbit	1,[b]
	sbit	1,0x20
	ifbne	#1
	drsz	r1
	jmpl	0x1234
	jsrl	0x1234
	ret
	retsk
	reti
	jid
	laid
	clra
	inca
	rc
	nop
	.xtnd	1
	pusha
	popa
	vis
	rpnd
	andsz	a,#1
	ifne	a,#1
	ifeq	0x20,#1
	rlca
	ld	b,#0x21
	.byte	0
