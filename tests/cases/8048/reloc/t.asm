; Every jump target goes to the linker: an absolute one as a reference to .__.ABS., with the
; 11-bit slot 2 (jmp call) or the in-page slot 1 (conditional jumps, djnz) in the entry.
	.area	CODE (REL)
	.globl	ext
	jmp	0x123		; 24 23
	jz	0x3FF		; C6 FF
	call	lbl		; 14 0A
	jnz	lbl		; 96 0A
	djnz	r2,ext		; EA 00
lbl:	nop			; 00
