; Bad lines of the 6502 back end: each gives its letter and message, and what it still emits
	sta	#1
	stx	#1
	sty	#1
	lda	x
	inc	a
	dec
	jsr	#5
	jmp	(0x1234,x)
	jmp	#5
	lda	(0x12)
	stx	0x1234,y
	lda	0x12,q	nop
	lda	*0x12,a
	ldx	0x12,x
	ldy	0x12,y
	asl	#1
	cpx	0x12,x
	bit	#1
	sta	0x12,y
	lda	(0x12,y)
	lda	(0x12),x
	lda	0x12 nop
	bbr0	0x12,.
	rmb0	0x12
	bra	.
	phx
	mul
	stz	0x12
	trb	0x12
	tsb	0x1234
	.r65c02
	mul
	rmb0	#1
	.r6500
back:	.blkb	127
	bne	back
	bne	fwd
	.blkb	128
fwd:	bne	9$
	.setdp	0x100
	.setdp	0, noarea
