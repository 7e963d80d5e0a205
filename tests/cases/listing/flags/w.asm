	.32bit
	.blkb	0x12345678
lbl:	.4byte	lbl
	.3byte	lbl
	.word	lbl
	.byte	>lbl
