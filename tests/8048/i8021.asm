; Expected bytes: by hand from the MCS-48 user's manual opcode table; the included files cross-checked with d48 and mame (i8048).
; The 8021 (.8021): every row in every operand form that it has.
	.8021
	.area	CODE (ABS)
	.include	"all.inc"
	.include	"pno22.inc"
