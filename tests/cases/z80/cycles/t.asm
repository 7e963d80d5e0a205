	nop
	ld	bc,#1
	jr	.
	djnz	.
	call	0
	call	nz,0
	ret
	ret	nz
	ld	ix,#1
	ld	(ix+1),#2
	bit	0,(ix+1)
	bit	7,(iy-1)
	ldir
	ret	5
	sll	a
	.db	1
x	=	2
	.hd64
	nop
	ld	bc,#1
	jr	.
	djnz	.
	call	0
	call	nz,0
	ret
	ret	nz
	mlt	bc
	tst	#1
	.8080
	nop
	halt
	call	0
	call	nz,0
	ret	nz
	ld	b,c
	ld	a,(hl)
	ld	bc,#1
	ret
	ex	(sp),hl
	ex	af,af
	djnz	.
	jr	.
	jr	nz,.
	jr	nc,.
	rlc	b
	exx
	ld	ix,#1
	neg
	ld	iy,#1
	.8085
	nop
	call	0
	call	nz,0
	ret	nz
	ex	(sp),hl
	jr	nz,.
	jr	nc,.
	djnz	.
	ex	af,af
	jr	.
	jr	z,.
	jr	c,.
	rlc	b
	exx
	ld	ix,#1
	neg
	ld	iy,#1
	.8085x
	dsub
	arhl
	rdel
	rstv
	shlx
	lhlx
	ldhi	1
	jnk	0
	jk	0
	.zxn
	mul	d,e
	nextreg	#1,#2
	nextreg	#1,a
	push	#1
	pop	x
	cu.nop
