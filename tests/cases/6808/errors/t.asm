; Bad lines of the 68HC08 back end, with letter, message and what they write; the refusal matrix.
	lda	,a
	lda	0x1234,a
	lda	0x1234,y
	lda	a
	neg	#1
	neg	0x1234
	neg	0x100,x
	neg	-1,x
	lda	*0x1234
	lda	*0x1234,x
	sta	#1
	stx	#1
	jmp	#5
	jsr	#5
	bset	3,0x10
	bset	#3,0x1234
	bset	#8,0x10
	bclr	#-1,0x10
	brset	#9,0x10,.
	brclr	3,0x10,.
	brclr	#3,,x,.
	lda	5 nop
back:	.blkb	127
	bra	back
	bra	fwd
	.blkb	128
fwd:	bra	9$
	.setdp	0x100
	.setdp	0, noarea
	neg	,s
	neg	0x1234,s
	lda	,x+
	jmp	5,s
	jsr	0x1234,s
	ais	#128
	aix	#-129
	ais	0x10
	sthx	#1
	ldhx	0x1234
	ldhx	,x
	cphx	5,s
	cbeqa	0x10,.
	cbeq	,x,.
	dbnz	#1,.
	mov	x+,0x80
	mov	0x10,#1
	mov	#1,0x1234
	cbeq	0x10,x+,.+131
	bgnd
	.hcs08
	sthx	,x
	ldhx	0x1234,s
	.6805
	lda	5,s
	neg	5,s
	bgnd
	ais	#1
	aix	#1
	sthx	0x10
	ldhx	#0x1234
	cphx	0x10
	cbeq	0x10,x+,.
	cbeqa	#1,.
	cbeqx	#1,.
	dbnz	0x10,.
	dbnza	.
	dbnzx	.
	mov	#1,0x10
	div
	nsa
	daa
	tap
	tpa
	pula
	psha
	pulx
	pshx
	pulh
	pshh
	clrh
	txs
	tsx
	bge	.
	blt	.
	bgt	.
	ble	.
	.hc05
	cbeq	0x10,x+,.		nop
	bgnd
	mov	,x+,0x10
