	.hilo
	.32bit
	.globl	ext
	.opcode	1
	.byte	2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13
val::	.4byte	0x12345678, val, ext
	.blkb	0x100
last:	.word	0xFFFF
