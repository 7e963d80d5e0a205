	.opcode	1
lbl:
	.opcode	2
	.blkb	2
	.opcode	3
