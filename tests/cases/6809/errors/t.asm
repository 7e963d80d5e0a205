; Bad lines of the 6809 back end: each gives its letter and message, and what it still emits
	lda	[,x+]
	lda	[5,x
	lda	a,x+
	lda	b,--y
	lda	d,q
	lda	5,u++
	lda	[5,-s]
	lda	,q
	lda	5,q
	lda	[,-x]
	lda	lbl,pc
	leax	5
	leay	*0x10
	leas	#1
	sta	#1
	neg	#1
	jsr	#0x1234
	sty	#1
	orcc	0x10
	andcc	,x
	pshs	d,a
	puls	x,x
	pshu	u
	pulu	
	pshs	a,q
	tfr	a,x
	exg	cc,d
	tfr	x,q
	tfr	q,x
	tfr	,x
	.setdp	0x1234
	.setdp	0, noarea
	lda	a
back:	.blkb	126
	bra	back
	bsr	fwd
	.blkb	128
fwd:	bra	9$
	lbra	9$
	lbeq	
	lda	7 nop
lbl:	.setdp
