; More sized operands than the long-form table holds (2048 words of 16 bits): the first
; 32768 absolute operands take the short form (4-byte instructions), the others and the
; branch after them the long form (6 bytes; a word branch on the 68000).
	.area	CODE (REL)
st:	.rept	2
	.rept	16500
	move.w	0x10,d0
	.endm
	.endm
	bra	.+2+4
	nop
	nop
en:	.iif	ne, en-st-132472, .error 1
