; Relocatable operands in the object file: register bytes, immediates and index offsets (mode 0),
; 16-bit addresses, a branch within the area, to another area and to an absolute address.
	.globl	ext
	.area	CODE
start:	nop
	ld	r1,#start
	inc	regs
	ld	r3,regs+1(r4)
	jp	start
	call	ext
	jr	start
	jr	other
	djnz	r1,0x0010
	.area	REGS
regs:	.ds	2
	.area	OTHER
other:	nop
