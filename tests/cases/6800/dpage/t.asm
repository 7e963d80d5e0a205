; Direct page: page 0 against the .setdp area, .dpgbl symbols, branches out of the area.
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	ldaa	zv		; not yet the direct page: extended
	ldaa	0x40		; absolute page 0: direct
	ldaa	0x140		; above page 0: extended
	.setdp	0, ZP
	ldaa	zv		; the direct page: direct
	ldaa	lab		; _CODE is not the direct page: extended
	ldaa	0x40
	.dpgbl	dsym		; a global symbol of ZP
	ldaa	dsym		; direct
	stx	dsym
lab:	bra	other		; another area: for the linker
	bra	0x1234		; an absolute target: against .__.ABS.
	bsr	dsym		; an external target
	ldaa	<#zv		; '<#' is '#<': the low byte, for the linker
	ldaa	>#zv		; the high byte
	.area	OTHER
other:	nop
