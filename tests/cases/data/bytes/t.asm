; data directives in a byte area, high byte first
	.byte	1, 2, 0x80
	.db	-1, 255
	.fcb	'A
	.byte
	.word	0x1234, -2
	.dw	1
	.fdb
	.3byte	1
	.triple	2
	.4byte	-1
	.dl	2
	.quad	3
	.long	4
	.byte	0x12 .byte 0x34
	.byte	>0x1234, <0x1234
	.BYTE	1,2,3,4,5,6,7,8
