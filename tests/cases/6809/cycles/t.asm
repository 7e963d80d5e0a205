; Cycle counts of every 6809 opcode, of the indexed forms by post byte and of push/pull lists.
	abx
	asla
	aslb
	asra
	asrb
	clra
	clrb
	coma
	comb
	daa
	deca
	decb
	inca
	incb
	lsra
	lsrb
	mul
	nega
	negb
	nop
	rola
	rolb
	rora
	rorb
	rti
	rts
	sex
	swi
	sync
	tsta
	tstb
	swi2
	swi3
	neg	0x12
	neg	,x
	neg	0x1234
	com	0x12
	com	,x
	com	0x1234
	lsr	0x12
	lsr	,x
	lsr	0x1234
	ror	0x12
	ror	,x
	ror	0x1234
	asr	0x12
	asr	,x
	asr	0x1234
	asl	0x12
	asl	,x
	asl	0x1234
	rol	0x12
	rol	,x
	rol	0x1234
	dec	0x12
	dec	,x
	dec	0x1234
	inc	0x12
	inc	,x
	inc	0x1234
	tst	0x12
	tst	,x
	tst	0x1234
	clr	0x12
	clr	,x
	clr	0x1234
	jmp	0x12
	jmp	,x
	jmp	0x1234
	suba	#1
	suba	0x12
	suba	,x
	suba	0x1234
	cmpa	#1
	cmpa	0x12
	cmpa	,x
	cmpa	0x1234
	sbca	#1
	sbca	0x12
	sbca	,x
	sbca	0x1234
	anda	#1
	anda	0x12
	anda	,x
	anda	0x1234
	bita	#1
	bita	0x12
	bita	,x
	bita	0x1234
	lda	#1
	lda	0x12
	lda	,x
	lda	0x1234
	eora	#1
	eora	0x12
	eora	,x
	eora	0x1234
	adca	#1
	adca	0x12
	adca	,x
	adca	0x1234
	ora	#1
	ora	0x12
	ora	,x
	ora	0x1234
	adda	#1
	adda	0x12
	adda	,x
	adda	0x1234
	subb	#1
	subb	0x12
	subb	,x
	subb	0x1234
	cmpb	#1
	cmpb	0x12
	cmpb	,x
	cmpb	0x1234
	sbcb	#1
	sbcb	0x12
	sbcb	,x
	sbcb	0x1234
	andb	#1
	andb	0x12
	andb	,x
	andb	0x1234
	bitb	#1
	bitb	0x12
	bitb	,x
	bitb	0x1234
	ldb	#1
	ldb	0x12
	ldb	,x
	ldb	0x1234
	eorb	#1
	eorb	0x12
	eorb	,x
	eorb	0x1234
	adcb	#1
	adcb	0x12
	adcb	,x
	adcb	0x1234
	orb	#1
	orb	0x12
	orb	,x
	orb	0x1234
	addb	#1
	addb	0x12
	addb	,x
	addb	0x1234
	sta	0x12
	sta	,x
	sta	0x1234
	stb	0x12
	stb	,x
	stb	0x1234
	subd	#1
	subd	0x12
	subd	,x
	subd	0x1234
	addd	#1
	addd	0x12
	addd	,x
	addd	0x1234
	cmpx	#1
	cmpx	0x12
	cmpx	,x
	cmpx	0x1234
	ldd	#1
	ldd	0x12
	ldd	,x
	ldd	0x1234
	ldx	#1
	ldx	0x12
	ldx	,x
	ldx	0x1234
	ldu	#1
	ldu	0x12
	ldu	,x
	ldu	0x1234
	std	0x12
	std	,x
	std	0x1234
	stx	0x12
	stx	,x
	stx	0x1234
	stu	0x12
	stu	,x
	stu	0x1234
	jsr	0x12
	jsr	,x
	jsr	0x1234
	bsr	.
	cmpd	#1
	cmpd	0x12
	cmpd	,x
	cmpd	0x1234
	cmpy	#1
	cmpy	0x12
	cmpy	,x
	cmpy	0x1234
	cmpu	#1
	cmpu	0x12
	cmpu	,x
	cmpu	0x1234
	cmps	#1
	cmps	0x12
	cmps	,x
	cmps	0x1234
	ldy	#1
	ldy	0x12
	ldy	,x
	ldy	0x1234
	lds	#1
	lds	0x12
	lds	,x
	lds	0x1234
	sty	0x12
	sty	,x
	sty	0x1234
	sts	0x12
	sts	,x
	sts	0x1234
	leax	,x
	leay	,x
	leas	,x
	leau	,x
	bra	.
	brn	.
	bhi	.
	bls	.
	bcc	.
	bcs	.
	bne	.
	beq	.
	bvc	.
	bvs	.
	bpl	.
	bmi	.
	bge	.
	blt	.
	bgt	.
	ble	.
	lbrn	.
	lbhi	.
	lbls	.
	lbcc	.
	lbcs	.
	lbne	.
	lbeq	.
	lbvc	.
	lbvs	.
	lbpl	.
	lbmi	.
	lbge	.
	lblt	.
	lbgt	.
	lble	.
	lbra	.
	lbsr	.
	exg	x,y
	tfr	x,y
	cwai	#0xFF
	orcc	#1
	andcc	#1
	lda	,x+
	jmp	,x+
	cmpd	,x+
	cmpu	,x+
	leax	,x+
	lda	,x++
	jmp	,x++
	cmpd	,x++
	cmpu	,x++
	leax	,x++
	lda	,-x
	jmp	,-x
	cmpd	,-x
	cmpu	,-x
	leax	,-x
	lda	,--x
	jmp	,--x
	cmpd	,--x
	cmpu	,--x
	leax	,--x
	lda	,x
	jmp	,x
	cmpd	,x
	cmpu	,x
	leax	,x
	lda	b,x
	jmp	b,x
	cmpd	b,x
	cmpu	b,x
	leax	b,x
	lda	a,x
	jmp	a,x
	cmpd	a,x
	cmpu	a,x
	leax	a,x
	lda	5,x
	jmp	5,x
	cmpd	5,x
	cmpu	5,x
	leax	5,x
	lda	100,x
	jmp	100,x
	cmpd	100,x
	cmpu	100,x
	leax	100,x
	lda	1000,x
	jmp	1000,x
	cmpd	1000,x
	cmpu	1000,x
	leax	1000,x
	lda	d,x
	jmp	d,x
	cmpd	d,x
	cmpu	d,x
	leax	d,x
	lda	0,pc
	jmp	0,pc
	cmpd	0,pc
	cmpu	0,pc
	leax	0,pc
	lda	1000,pc
	jmp	1000,pc
	cmpd	1000,pc
	cmpu	1000,pc
	leax	1000,pc
	lda	[,x++]
	jmp	[,x++]
	cmpd	[,x++]
	cmpu	[,x++]
	leax	[,x++]
	lda	[,--x]
	jmp	[,--x]
	cmpd	[,--x]
	cmpu	[,--x]
	leax	[,--x]
	lda	[,x]
	jmp	[,x]
	cmpd	[,x]
	cmpu	[,x]
	leax	[,x]
	lda	[b,x]
	jmp	[b,x]
	cmpd	[b,x]
	cmpu	[b,x]
	leax	[b,x]
	lda	[a,x]
	jmp	[a,x]
	cmpd	[a,x]
	cmpu	[a,x]
	leax	[a,x]
	lda	[5,x]
	jmp	[5,x]
	cmpd	[5,x]
	cmpu	[5,x]
	leax	[5,x]
	lda	[1000,x]
	jmp	[1000,x]
	cmpd	[1000,x]
	cmpu	[1000,x]
	leax	[1000,x]
	lda	[d,x]
	jmp	[d,x]
	cmpd	[d,x]
	cmpu	[d,x]
	leax	[d,x]
	lda	[0,pc]
	jmp	[0,pc]
	cmpd	[0,pc]
	cmpu	[0,pc]
	leax	[0,pc]
	lda	[1000,pc]
	jmp	[1000,pc]
	cmpd	[1000,pc]
	cmpu	[1000,pc]
	leax	[1000,pc]
	lda	[0x1234]
	jmp	[0x1234]
	cmpd	[0x1234]
	cmpu	[0x1234]
	leax	[0x1234]
	pshs	cc
	pshs	d
	pshs	x
	pshs	cc,a,b,dp,x,y,pc
	puls	cc
	puls	d
	puls	x
	puls	cc,a,b,dp,x,y,pc
	pshu	cc
	pshu	d
	pshu	x
	pshu	cc,a,b,dp,x,y,pc
	pulu	cc
	pulu	d
	pulu	x
	pulu	cc,a,b,dp,x,y,pc
	aba
	cba
	clc
	cli
	clv
	des
	dex
	ins
	inx
	psha
	pshb
	pula
	pulb
	sba
	sec
	sei
	sev
	tab
	tap
	tba
	tpa
	tsx
	txs
	wai
	.setdp
	.dpgbl	zz
zz:
