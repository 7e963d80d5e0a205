	.opcode	1
