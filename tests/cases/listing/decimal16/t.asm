; listing columns
	.title	Listing test
	.sbttl	Columns
lbl:
	.opcode	0x22
	.opcode	0x10
	.opcode	5
	.byte	1,2,3,4,5,6,7,8,9
	.opcode 0x33 .opcode 1 .opcode 2 .opcode 3 .opcode 4 .opcode 5 .opcode 6 .opcode 7 .opcode 8
a = 5
b = lbl + 2
	.blkb	3
	.word	0x1234, lbl
	.byte	undef
	.byte	undef, 1/0

	.globl	ext
	.word	ext
c == 0x7fff
d =: 1
	.area	DAT (DSEG)
dlab:	.byte	1
	.bank	BK (BASE=0x100)
	.area	BA (BANK=BK)
	.byte	1,2
	.page
	.byte	0xAB
	.end
