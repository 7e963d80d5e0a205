; .setdp: a base other than 0 ('b'), an unknown area ('u'), a relocatable base, no operand.
	.area	ZP
zv:	.blkb	2
	.area	_CODE
lab:	.setdp	0x100		; 'b': base 0, the current area
	ldaa	lab		; _CODE is the direct page
	.setdp	0, noarea	; 'u': the current area
	ldaa	zv		; ZP is not: extended
	.setdp	zv, ZP		; a relocatable base goes to the linker
	ldaa	zv		; direct
	.setdp			; the current area, base 0
	ldaa	zv		; extended again
