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
	ldir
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
	.8085
	nop
	call	0
	call	nz,0
	ret	nz
	.8085x
	dsub
	arhl
	rdel
	rstv
	shlx
	lhlx
	jnk	0
	jk	0
	.zxn
	mul	d,e
	nextreg	1,2
	nextreg	1,a
	push	#1
	cu.nop
