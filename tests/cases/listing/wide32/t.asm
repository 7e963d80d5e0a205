	.32bit
; wide addresses
lbl:
	.opcode	0x22
	.byte	1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16
	.opcode 0x44 .opcode 1 .opcode 2 .opcode 3 .opcode 4 .opcode 5 .opcode 6 .opcode 7
a = 5
big = 0x12345678
neg = -1
	.blkb	2
	.byte	undef
	.word	lbl
	.4byte	0x12345678
