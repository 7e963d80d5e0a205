; A bit number for the linker through merge slot 1, a branch out of the area, in the object file.
	.dpgbl	bn		; a global symbol of _CODE, defined elsewhere
	seb	bn,a		; the linker merges the bit number into opcode bits 5-7
	bbs	bn,0x12,other
	.area	OTHER
other:	nop
