;! copied to the object file
	.module	hexw2
	.globl	ext
	.opcode	0x11
	.byte	1, 2, 3
	.word	0x1234
start::	.word	start, start, ext
	.area	DAT (ABS)
	.org	0x0200
dlab:	.byte	1,2,3,4,5,6,7,8,9,10,11,12,13,14
abs1	==	0x55
	.word	abs1
	.area	_CODE
	.blkb	2
	.word	dlab
