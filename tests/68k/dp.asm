; Expected bytes: by hand from the M68000 PRM (absolute short 0x38: word address; absolute long 0x39).
; Direct pages: an address in the .setdp areas takes the absolute short form.
	.area	LOW (REL)
lov:	.word	0x1234			; 12 34
	.area	HIGH (REL)
hiv:	.word	0x5678			; 56 78
	.area	CODE (REL)
	.setdp	0,LOW
	.setdp	0xFFFF8000,HIGH
	move.w	lov+2,d0		; 30 38 00 02
	move.w	hiv,d1			; 32 38 00 00
	move.w	code,d2			; 34 39 00 00 00 24
	.globl	xlo, xhi
	.lodpgbl	xlo
	.hidpgbl	xhi
	move.w	xlo,d0			; 30 38 00 00
	move.w	xhi,d0			; 30 38 00 00
	.dsabl	(autodpsmbl)
	move.w	lov,d0			; 30 39 00 00 00 00
	.enabl	(autodpsmbl)
	move.w	*lov,d0			; 30 38 00 00
	.m68k.w	#lov			; 07 04 00 00
code:	nop				; 4E 71
