	.opcode	9
