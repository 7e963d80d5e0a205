; Bad lines of the 6801 back end: each gives its letter and message; refused lines emit nothing
	ldaa	5,y
	ldaa	,a
	lda	#1
	lda x	#1
	adda x	#1
	cmp d	#1
	subb d	#1
	subd a	#1
	addd b	0x10
	staa	#1
	sta b	#1
	sts	#1
	stx	#0x1234
	std	#1
	jsr	#0x1234
	neg	0x10
	clr	*0x1234
	jmp	0x10
	jmp	#5
	neg	d
	com	#1
	ldx	a
	ldd	d
	psh	d
	pul	5
	xgdx
	slp
	aim	#1,0x10
	tim	#1,2,x	nop
	.hd6303
	aim	#1,0x1234
	oim	1,0x10
	eim	#1,#2
	tim	#1,b
	ldaa	300,x
	ldaa	-1,x
	ldaa	*0x100
	oim	#1,*0x100
	eim	#1,256,x
	ldaa	5 nop
back:	.blkb	127
	bra	back
	brn	fwd
	.blkb	128
fwd:	bra	9$
	.setdp	0x100
	.setdp	0, noarea
	lda a,#1
	.6801
	slp
	ldaa	a
	ldab	b,x
