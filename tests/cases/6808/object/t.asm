; The 68HC08 forms with relocatable operands: direct-page labels, externals, branches.
	.globl	ext
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	.setdp	0, ZP
	mov	#ext,zv+1	; an external immediate byte, a direct-page destination
	cbeq	zv,other	; a direct-page operand, a branch to another area
	ldhx	#lab		; a relocatable word
	brset	#ext,zv,lab	; the bit number for the linker
lab:	aix	#ext		; a relocatable signed byte goes to the linker unchecked
	.area	OTHER
other:	nop
