; Relocatable ports and restart numbers go to the linker through the merge slots: the input
; port (slot 1, into bits 1-3), the output port (slot 2, into bits 1-5), the restart number
; (slot 3, into bits 3-5), each with its base opcode; a word and a byte of an external symbol
; go out plain (slot 0).
	.globl	p, q, n
	.area	C
	in	p
	out	q
	rst	n
	jmp	p
	adi	q
	rst	n+1
