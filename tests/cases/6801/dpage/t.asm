; Direct page on the 6801: jsr, the D rows and the HD6303 bit rows take the direct form for a
; label of the .setdp area or a .dpgbl symbol, the extended form for a label of another area.
	.hd6303
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	.setdp	0, ZP
	jsr	zv		; 9D and a page-0 byte of ZP
	aim	#1,zv+1		; 71 01 and a page-0 byte of ZP
	ldd	zv		; DC
	.dpgbl	dsym
	std	dsym		; DD and the external's byte
	tim	#0x80,dsym	; 7B 80 and the external's byte
	jsr	lab		; BD: _CODE is not the direct page
	neg	lab		; 70: extended
lab:	jmp	lab		; 7E
	ldd	#zv		; CC and two bytes of ZP
	subd	#>zv		; 83 and the high byte of zv
