	.32bit
	.8bit
	.opcode	5
