; Expected bytes: the 740 family opcode map by hand (A5 zp, AD abs, B5 zp,x, BD abs,x, B2 jmp [zp]).
; The .setdp at the end of the source serves the next pass from its start.
	.area	_CODE
	lda	zv			; A5 40
	lda	zv,x			; B5 40
	jmp	[zv]			; B2 40
	lda	hv			; AD 00 10
	lda	hv,x			; BD 00 10
	jmp	[hv]			; 6C 00 10
	lda	0x40			; A5 40
	ldx	zv,y			; B6 40
	ldx	hv,y			; BE 00 10
	lda	dsym			; A5 00
	stx	dsym,y			; 96 00
	com	dsym			; 44 00
	.area	HI (abs)
	.org	0x1000
hv:	.blkb	4
	.area	ZP (abs)
	.org	0x40
zv:	.blkb	16
	.setdp	0, ZP
	.dpgbl	dsym
