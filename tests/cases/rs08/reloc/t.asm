; Relocatable and external operands of the RS08 in the object file: the tiny and short fields
; (merge slots 2 and 3) and the bit number (slot 1) go to the linker with the opcode as base.
	.globl	ext, bit
	.area	ZP
zv:	.blkb	0x10
	.area	_CODE
	lda	zv+1		; B6 and a page-0 byte of ZP
	lda	<*zv+2		; C0 merged with zv+2 in slot 3
	inc	<*ext		; 20 merged with ext in slot 2
	clr	<*zv		; 80 merged with zv in slot 3
	bset	bit,zv		; 10 merged with bit in slot 1 (range checked), page-0 byte of ZP
	brclr	<*bit,x,far	; 01 merged with bit in slot 1, 0F, PC-relative to OTHER
	jmp	ext		; BC and two bytes of ext
	brn	far		; 30 00: nothing for the linker
	cbeqx	far		; 31 0F, PC-relative to OTHER
	.area	OTHER
far:	rts
