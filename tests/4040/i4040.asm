; Expected bytes: worked out by hand from the instruction tables of the MCS-4 and MCS-40 user's manuals; cross-checked with mame (disasm.sh qv4040:4040).
; Every row and operand form in 4040 mode.
	.4040
	.include	"both.inc"
	.org	0x700
; The 4040's own instructions.
	hlt	; 01
	bbs	; 02
	lcr	; 03
	or4	; 04
	or5	; 05
	an6	; 06
	an7	; 07
	db0	; 08
	db1	; 09
	sb0	; 0A
	sb1	; 0B
	ein	; 0C
	din	; 0D
	rpm	; 0E
