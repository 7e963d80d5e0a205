; Bad lines of the 740 back end: each gives its letter and message, and what it still emits
	lda	*0x12,a
	lda	*0x12,q	nop
	lda	[0x12],x
	lda	[0x12,y]
	lda	[0x12,q]
	lda	[0x12,x
	lda	x
	inc
	lda	[0x12]
	lda	0x12,0x13	nop
	jsr	#1
	jsr	\0x1234
	jmp	0x12,x
	ldx	0x12,x
	sty	#1
	bit	#1
	cpx	0x12,x
	asl	0x12,y
	bbs	#1,a,.
	sta	#1
	staa	#1
	lda	[0x1234,x]
	lda	[0x1234],y
	stx	0x1234,y
	com	#1
	mul	0x12
	ldm	5,0x10
	ldm	#5,#6
	seb	1,#2
	clb	#1
	seb	8,a
	bbc	9,0x12,.+3
	lda	0x12 nop
back:	.blkb	127
	bne	back
	bbs	0,a,fwd
	.blkb	128
fwd:	bne	9$
	.setdp	0x100
	.setdp	0, noarea
