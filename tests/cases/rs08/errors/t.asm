; Bad lines of the RS08 back end: each gives its letter and message; refused lines emit nothing
	add	a
	sub	a
	inc	#5
	dec	#5
	inc	<*0x10
	clr	<*0x20
	lda	<*0x25
	sta	#1
	lda	a
	clr	#1
	cmp	a
	lda	,a
	lda	,
	lda	0x125
	inc	0x100
	cmp	-1
	bset	9,0x10
	bclr	8,x
	bset	a,0x10
	bset	1,a
	bset	1,#2
	brset	1,#2,.
	brclr	x,0x10,.
	cbeq	a,a,.
	cbeqa	,a,.
	dbnz	#1,.
	mov	a,0x10
	mov	0x10,#1
	mov	#1,a
	ldx	a
	stx	#1
	tst	#1
	lsl	x
	com	5
	jmp	0x1234,x
back:	.blkb	127
	bra	back
	brn	fwd
	cbeqx	fwd
	.blkb	128
fwd:	bra	9$
	dbnza	9$
	.setdp
