; Relocatable bit numbers through merge slot 1; the direct page and branches out of the area.
	.globl	bn
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	.setdp	0, ZP
	bset	#bn,zv+1	; the bit number for the linker, the address in the direct page
	brclr	#bn+1,zv,other	; both, and a branch to another area
	bclr	#5,0x40		; absolute: merged here
	lda	zv+2,x		; an 8-bit offset in the direct page
	lda	lab		; _CODE is not the direct page: extended
	bra	0x1234		; an absolute target: against .__.ABS.
lab:	bsr	bn		; an external target
	.dpgbl	dsym		; a global symbol of ZP
	lda	dsym		; direct
	lda	bn		; another external: extended
	.area	OTHER
other:	nop
