; Expected bytes: worked out by hand from the instruction tables of the MCS-4 and MCS-40 user's manuals; cross-checked with mame (disasm.sh qv4040).
; Every row and operand form in 4004 mode.
	.4004
	.include	"both.inc"
