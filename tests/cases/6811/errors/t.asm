; Bad lines of the 68HC11 back end: each gives its letter and message; refused lines emit nothing
	ldaa	,a
	ldaa	5,b
	ldaa	*5,d
	ldaa	,
	lda	#1
	lda x	#1
	adda y	#1
	cmp d	#1
	subb d	#1
	subd a	#1
	addd b	0x10
	neg	d
	com	#1
	psh	d
	pul	5
	staa	#1
	sta b	#1
	sts	#1
	std	#1
	jsr	#1
	stx	#0x1234
	sty	#1
	jmp	#5
	ldx	a
	ldd	d
	cpd	b
	ldaa	0x1234,z
	ldy	0x1234,z
	neg	0x1234,z
	jmp	0x1234,z
	std	0x1234,z
	psh
	bset	0x1234,#1
	bclr	#5,#1
	brset	0x1234,#1,.
	bset	0x10,1
	brclr	3,x,0x40,.
	bset	a,#1
	ldaa	300,x
	ldaa	-1,y
	ldaa	*0x100
	bset	*0x100,#1
	bset	256,y,#1
	ldaa	5 nop
back:	.blkb	127
	bra	back
	brn	fwd
	.blkb	128
fwd:	bra	9$
b2:	.blkb	124
	brset	0x10,#1,b2
	brclr	0x10,#1,f2
	.blkb	128
f2:	brset	1,y,#1,9$
	.setdp	0x100
	.setdp	0, noarea
	lda a,#1
	ldaa	a
	ldab	b,x
