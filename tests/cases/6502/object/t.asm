; Zero page by the .setdp area and .dpgbl, branches out of the area, in the object file.
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	lda	zv		; not yet the zero-page area: absolute
	.setdp	0, ZP
	lda	zv		; the .setdp area: zero page, checked by the linker
	.dpgbl	dsym
	lda	dsym		; a global symbol of ZP: zero page
	bne	other		; another area: for the linker
	bne	0x1234		; an absolute target: against .__.ABS.
	.area	OTHER
other:	nop
