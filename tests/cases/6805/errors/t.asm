; Bad lines of the 6805 back end: each gives its letter and message, and what it still writes.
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
