; Expected bytes: by hand from the M68000 family PRM; relocatable fields are listed with their value in the area (an external counts as 0, a pc-relative one with the distance to the extension word added).
	.area	CODE (REL)
	.68020
	.globl	ext
	move.w	lbl(a0),d0		; 30 30 01 70 00 00 00 3C
	move.w	lbl.w(a0),d0		; 30 28 00 3C
	move.w	lbl(a0,d1),d0		; 30 30 11 30 00 00 00 3C
	move.w	lbl.b(a0,d1),d0		; 30 30 10 3C
	move.w	lbl(pc),d0		; 30 3A 00 22
	move.w	ext(pc),d0		; 30 3A 00 02
	move.w	ext,d0			; 30 39 00 00 00 00
	bra	ext			; 60 FF 00 00 00 04
	bra.w	ext			; 60 00 00 02
	bra.s	ext			; 60 00
	dbra	d0,ext			; 51 C8 00 02
	jmp	ext			; 4E F9 00 00 00 00
lbl:	nop				; 4E 71
