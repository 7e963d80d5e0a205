; relocation marks
	.blkb	0x1234
lbl:	.word	lbl
	.byte	lbl
	.byte	>lbl
	.byte	<lbl
	.word	0x1234
	.opcode	lbl
