; Direct page on the 68HC11: the Y rows, cpd and the bit rows take the direct form for a label
; of the .setdp area or a .dpgbl symbol, the extended form (or a refusal) for another area's
; label; a bit branch to another area goes to the linker PC-relative.
	.area	ZP
zv:	.blkb	4
	.area	_CODE
	.setdp	0, ZP
	ldy	zv		; 18 DE and a page-0 byte of ZP
	cpd	zv+1		; 1A 93 and a page-0 byte of ZP
	bset	zv+2,#0x80	; 14, a page-0 byte of ZP, 80
	.dpgbl	dsym
	brclr	dsym,#1,far	; 13, the external's byte, 01, PC-relative to OTHER
	sty	lab		; 18 FF: _CODE is not the direct page
lab:	bset	2,y,#4		; 18 1C 02 04
	.area	OTHER
far:	nop
