; The edge cases of the eZ80 back end and of the Z80-family operand reader, in one table.
	ld.lil	hl,#0x123456
	ld	hl,#0x123456
	jp	0x123456
	ld	(0x1ABCD),a
	ld	a,#256
	.adl
	ld	hl,#0x123456
	ld.sis	hl,#0x1234
	.z80
	ld.is	hl,x
	jp.l	(hl)
	jp.s	(ix)
	jp.l	label
	ld	b,b
	.adl	0
	ld	hl,#0x123456
	.z80	0
	ld	hl,#0x123456
	lea	hl,iy-2
	ld	a,<#0x1234
	ld	a,>#0x1234
	ld	a,<0x1234
	ld	a,(ix)
	ld	a,5(ix)
	ld	a,(ix+5)
	ex	af,af
	ex	af',af'
	ld	hl,#hl2
label:	ld	hl,#fwd
	.z80
	ld	hl,#fwd
fwd:	nop
	.adl
	ld	hl,#0x1000000
	ld	hl,#-1
	.z80
	ld	hl,#0x10000
	ld	hl,#-1
hl2	=	0x2B
x	=	5
	.adl
