	.define	X, "0x22"
	.opcode	X
