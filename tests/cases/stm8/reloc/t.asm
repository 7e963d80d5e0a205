; 24-bit operands and a relocatable bit number go to the linker: callf/jpf/int with three
; bytes (mode 3), a long address (unsigned word: mode 0x0A), a bit number through merge slot 1.
	.area	CODE (REL)
	.globl	far, bit
	callf	far		; 8D 00 00 00
	jpf	far+0x10000	; AC 01 00 00
	ld	a,far		; C6 00 00
	bset	0x5000,#bit	; 72 10 50 00
	int	lbl		; 82 00 00 13
lbl:	jrne	far		; 26 00
