; No processor selection: .__.CPU. 1, the default title, width 2; .amode is refused; the first
; width directive locks the width, in this pass and the next.
	.area	CODE (ABS)
	.org	0
c0 = .__.CPU.
	.amode	0
	mov	dptr,#0x1234
	.16bit
	.24bit
	.16bit
