; Relocatable fields go to the linker: call and jp with the 12-bit address through merge slot 3
; (opcode word 0100 / 0900), a 5-bit jump to an external through slot 2 (PC-relative), a
; relocatable bit number through slot 1, a data address and a jrr target outside the area.
	.area	CODE (REL)
	.globl	ext, bit, dat
	call	ext		; 01 00
	jp	lab		; A9 00
	jrz	ext		; 04
	set	bit,dat		; 1B 00
	jrr	2,0x80,ext	; 43 80 00
lab:	ret			; CD
