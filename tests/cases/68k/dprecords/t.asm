; Direct-page records: one for each .setdp, and one before a short address whose page area
; is not that of the last record, written at the address of the address word.
	.area	LOW (REL)
lov:	.word	1, 2
	.area	HIGH (REL)
hiv:	.word	3
	.area	CODE (REL)
	.setdp	0,LOW
	.setdp	0xFFFF8000,HIGH
	move.w	lov,d0
	move.w	lov+2,d1
	move.w	hiv,d2
	move.w	hiv,d3
