; Relocatable fields go to the linker: a long address (unsigned word), a byte address, a bit
; number through merge slot 1, a relocatable label (long although below 0x100), an external
; pointer (one byte; the long indirect form, as its value has a base), a branch to an external
; (PC-relative byte) and jp with a word.
	.area	CODE (REL)
	.globl	far, bit, zp
	ld	a,far		; C6 00 00
	ld	a,*zp		; B6 00
	bset	0x10,#bit	; 10 10
	ld	a,(lbl,x)	; D6 00 0D
	ld	a,[zp]		; 92 C6 00
lbl:	jrne	far		; 26 00
	jp	lbl		; CC 00 0D
