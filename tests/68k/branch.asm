; Expected bytes: by hand from the M68000 family PRM (Bcc: 8-bit displacement in the word; 0x00 then a word; 0xFF then a long; counted from the instruction start + 2).
; Sizes settle from the shortest form up: a branch takes a longer form only when its
; displacement, counted with its own and the others' forms, does not fit. f2 fits a word
; counted with its word form (32766, 32768 with the long one), f3 a byte with its byte form
; (126, 128 with the word form).
	.area	CODE (REL)
	.68020
b1:	bra	f1			; 60 7C
	.blkb	124
f1:	bra	f2			; 60 00 7F FD
	.blkb	32763
f2:	bra	f3			; 60 00 7F FE
	.blkb	32764
f3:	bra	f4			; 60 7E
	.blkb	126
f4:	bra	f3			; 60 00 FF 7E
	bra	b1			; 60 FF FF FE FE FD
back:	nop				; 4E 71
	bra	back			; 60 FC
	bra	.-126			; 60 80
	bra	.-127			; 60 00 FF 7F
; A branch over another one: both take the byte form.
	bra	f5			; 60 7A
	bra	g			; 60 78
	.blkb	120
g:
f5:	bne	f5			; 66 FE
	beq	.+4			; 67 02
	nop				; 4E 71
	bsr	.+0x100			; 61 00 00 FE
	dbra	d0,f5			; 51 C8 FF F4
; A byte branch to the next instruction takes the word form.
	bra	h			; 60 00 00 02
h:	nop				; 4E 71
	.68000
; Below the 68020 the automatic form stops at a word.
	bra	f6			; 60 00 7F FF
	.blkb	32765
f6:	nop				; 4E 71
