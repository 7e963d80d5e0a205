lbl:	.opcode	0x33
	.opcode	lbl+2
	.opcode	lbl
