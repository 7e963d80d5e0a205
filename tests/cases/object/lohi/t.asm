	.lohi
	.area	SEC
	.opcode	0xAA
lbl::	.word	0x1234, lbl
	.area	_CODE
	.word	lbl
