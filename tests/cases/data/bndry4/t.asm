	.32bit
; boundaries of 0x10000 and more at address width 4
	.area	a2
	.bndry	0x10000
	.bndry	0x20000
	.byte	1
	.bndry	0x10000
	.area	a3
	.bndry	0x8000
	.bndry	3
