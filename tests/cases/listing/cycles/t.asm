	.opcode	0x22
	.opcode	0xFF
	.opcode	0x0F
	.opcode 0x33 .opcode 1 .opcode 2 .opcode 3 .opcode 4 .opcode 5 .opcode 6
	.opcode	0x10
	.opcode	0x80
