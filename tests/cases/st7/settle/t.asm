; Forward values that need the long form in pass 0 and the short one from the first scan on:
; k (0x10) at once; sz (0x133 in pass 0, 0xD2 in the end) through the fuzz of the label m,
; which moved down by 0x60 when the 0x60 lines above it shrank (3 bytes to 2 each).
	.area	CODE (ABS)
	.org	0
s:
	.rept	0x60
	ld	a,k
	.endm
m:	ld	a,sz
b:	.blkb	0x10
e:
k = 0x10
sz = e - s
