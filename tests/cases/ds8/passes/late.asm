; A later selection governs the lines before it from pass 1 on: the mask, .__.CPU., the width
; lock and the width carry from one pass into the next.
	.area	CODE (ABS)
	.org	0
c0 = .__.CPU.
	.amode	2
	ljmp	0x1234
	.16bit
	.DS80C390
	.amode	0
	ljmp	0x1234
