; relocatable and external data values in a byte area
	.globl	ext
	.byte	0xAA, 0xBB
lab:	.byte	lab, >lab, <lab
	.word	lab, >lab
	.word	ext
