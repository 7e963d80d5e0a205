	.bank	BK (BASE=0x8000, SIZE=0x1000, FSFX=bk)
	.area	BA (BANK=BK, OVR)
	.opcode	1
	.even
	.bndry	8
	.opcode	2
