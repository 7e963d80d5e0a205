; Expected bytes: by hand from the MCS-48 user's manual opcode table; all.inc cross-checked with d48 and mame (i8048); rad, sel an0 and sel an1 by hand from the 8022 rows of the table (no oracle knows the 8022).
; The 8022 (.8022): every row in every operand form that it has.
	.8022
	.area	CODE (ABS)
	.include	"all.inc"
; The forms that only the 8022 has: rad, sel an0 an1
	.org	0x0780
	rad			; 80
	rad	a		; 80
	sel	an0		; 85
	sel	an1		; 95
	sel	0x95		; 95
