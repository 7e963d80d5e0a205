	.opcode	0x01
	.word	undef1
a1:	.word	undef2 + 2
	.area	OTHER
a2:	.opcode	0x02
	.word	a2 - a1
	.msb	0
