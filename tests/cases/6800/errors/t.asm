; Bad lines of the 6800 back end: each gives its letter and message; refused lines emit nothing
	lda	#1
	ldaa	5,y
	ldaa	,a
	psh	x
	pul	5
	neg	#1
	ldaa	a
	jmp	#5
	lda x	#1
	staa	#1
	sta b	#1
	sts	#1
	stx	#0x1234
	ldaa	300,x
	ldaa	-1,x
	ldaa	*0x100
	ldaa	5 nop
back:	.blkb	127
	bra	back
	bra	fwd
	.blkb	128
fwd:	bra	9$
	.setdp	0x100
	.setdp	0, noarea
	lda a,#1
