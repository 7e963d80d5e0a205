; Bad lines of the 6804 back end: each gives its letter and message; refused lines emit nothing
	lda	,z
	sta	,7
	sta	#1
	inc	#1
	ldxi	5
	ldyi	,x
	ldyi	,z
	bset	1,,x
	brclr	1,#2,.
	mvi	#1,#2
	mvi	,x,#2
	mvi	0x10,2
	beq	.+17
	bne	.-16
	bcs	9$
	jmp	0x1000
	jsr	-1
	bset	9,0x10
	bclr	-1,0x10
	brset	8,0x10,.
	lda	0x100
	mvi	0x100,#1
	bclr	1,-1
back:	.blkb	126
	bapl	back
	brset	0,0,fwd
	.blkb	128
fwd:	bymi	9$
	.setdp	0x100
	.setdp	0, noarea
