; Relocatable ports and restart numbers go to the linker through the merge slots: the input
; port (slot 1, into bits 1-3), the output port (slot 2, into bits 1-5), the restart number
; (slot 3, into bits 3-5), each with its base opcode. shl writes lih with the byte select of
; its value (size bits 1, the high byte) and lil with the low byte, for an external symbol
; and for a label of the area.
	.globl	p, q, n, w
	.area	C
	inp	p
	out	q
	rst	n
	shl	w
	shl	lbl
lbl:	inp	3
