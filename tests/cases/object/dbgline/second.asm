	.opcode	4
	.byte	5
