; Relocatable operands of both modes: the 16-bit page address (mode 0x34 in slot 1), 24-bit
; values, the ADL 16-bit address of call.is (slot 1), a merged bit number (slot 2), a branch.
	.globl	ext, bitno
	.area	CODE
start:	ld	hl,#start
	ld.lil	hl,#start
	call	ext
	.adl
	call	start
	call.is	start
	jp	ext
	bit	bitno,(hl)
	jr	ext
