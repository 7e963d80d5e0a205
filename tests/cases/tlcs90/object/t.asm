	.globl	ext
	.area	ZP (PAG)
zv:	.ds	2
	.area	_CODE
	ld	a,*zv
	ld	b,(*zv+1)
	jr	there
	calr	ext
	incx	(0x1234)
	jp	zv
	jr	pc
	.setdp	0xFF00,ZP
	.area	OTHER
there:	nop
	jrl	there
