; Fields for the linker: a relocatable bit number (slot 1), a short branch to another area
; (slot 2, PC-relative), a 12-bit jump to a label (slot 3), page-0 addresses of labels.
	.globl	bitno, ext
	.area	DATA
flag:	.blkb	2
	.area	_CODE
	bset	bitno,0x10	; D8 + bitno: slot 1
	brclr	bitno+1,flag,here	; C0 + bitno+1, flag, displacement 0
here:	beq	other	; another area: slot 2 for the linker
	bne	ext	; an external target
	beq	0x10	; an absolute target: against .__.ABS.
	jmp	other	; 9000 + other: slot 3
	jsr	ext+2	; 8000 + ext+2
	lda	flag	; F8, a page-0 byte of DATA
	bapl	other	; C7 FF and a PC-relative byte
	.area	OTHER
other:	nop
