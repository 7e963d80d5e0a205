; Expected bytes: the 6502 opcode map by hand (zero page A5 B5 B6, absolute AD BD BE, indirect B1).
	.area	ZP (abs)
	.org	0x40
zv:	.blkb	16
	.area	HI (abs)
	.org	0x1000
hv:	.blkb	4
	.area	_CODE
	lda	0x10			; A5 10
	lda	0x00FF			; A5 FF
	lda	0x0100			; AD 00 01
	lda	0xFFF0			; AD F0 FF
	lda	-16			; AD F0 FF
	lda	zv			; AD 40 00
	.setdp	0, ZP
	lda	zv+1			; A5 41
	lda	zv,x			; B5 40
	ldx	zv,y			; B6 40
	lda	hv			; AD 00 10
	.dsabl	(autodpsmbl)
	lda	zv			; AD 40 00
	lda	0x10			; A5 10
	.dsabl	(autodpcnst)
	lda	0x10			; AD 10 00
	lda	0x10,x			; BD 10 00
	ldx	0x10,y			; BE 10 00
	lda	*0x10			; A5 10
	lda	*0x10,x			; B5 10
	lda	*,x			; B5 00
	lda	,x			; BD 00 00
	lda	*zv			; A5 40
	.enabl	(autodpsmbl)
	lda	zv			; A5 40
	.enabl	(AutoDpCnst)
	lda	0x10			; A5 10
	lda	,x			; B5 00
	lda	[0x10],y		; B1 10
	lda	[(0x10)],y		; B1 10
	lda	((0x10)),y		; B1 10
	lda	[*0x10],y		; B1 10
	lda	(0x10)*2,x		; B5 20
	lda	[0x10,x]		; A1 10
	lda	[*0x10,x]		; A1 10
	lda	(,x)			; A1 00
	lda	<#0x1234		; A9 34
	lda	> #0x1234		; A9 12
	lda	<0x1234			; A5 34
	.dpgbl	dsym
	lda	dsym			; A5 00
	lda	dsym,x			; B5 00
	ldx	dsym,y			; B6 00
	.setdp				; 
	lda	0x10			; A5 10
	lda	dsym			; AD 00 00
	lda	zv			; AD 40 00
