; Expected bytes: by hand from the MCS-48 user's manual opcode table (UPI-41 rows for the 8041), each line cross-checked with d48 -1 (8041) and mame (i8048); the included files say the same.
; The 8041 (.8041): every row in every operand form that it has.
	.8041
	.area	CODE (ABS)
	.include	"all.inc"
	.include	"p4841.inc"
	.include	"pno22.inc"
; The forms that only the 8041 has: in DBB, out DBB, jnibf
	.org	0x0780
	in	a,dbb		; 22
	in	dbb		; 22
	out	dbb,a		; 02
	out	dbb		; 02
	jnibf	0x7FF		; D6 FF
