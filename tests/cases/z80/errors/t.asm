	ld	a,(0x12
	ld	a,(af)
	ld	a,5(hl)
	jr	pe,.
	jr	.+130
	jr	.-127
	ret	5
	add	ix,hl
	adc	ix,bc
	add	a,(bc)
	push	sp
	rst	0x40
	im	3
	sll	a
	mlt	ix
	ex	hl,de
	ld	a,(ix+128)
	bit	8,a
	ld	a
lab:	in	a,(lab)
	ld	ixh,a
	otim
	.8080
	ld	a,(ix+1)
	ld	a,i
	rlc	b
	djnz	.
	.8085
	ld	a,i
	dsub
	.8085x
	djnz	.
	dsub
	.hd64
	dsub
	nextreg	#1,#2
	.zxn
	cu.wait	#312,#0
	otim
	nextreg	#1,#2
	.z80
	nextreg	#1,#2
	tst	a
	tst	#1
	push	#1
	im	-1
	bit	-1,a
	.zxn
	mul	d,a
	mirror	b
	swapnib	b
	bsla	de,c
	nextreg	a,1
	cu.move	#128,#0
	cu.wait	#0,#56
	tst	(ix+1)
	.z80
	jp	(c)
	.hd64
	in0	a,(c)
	tstio	a
	tst	#1
	mlt	ix
	.zxn
	cu.move	0x12,#0
	cu.move	#0x12,0
	cu.wait	5,#3
	cu.wait	#5,3
	nextreg	0x12,#1
	nextreg	#0x12,1
