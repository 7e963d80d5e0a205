; The bank check of absolute file registers against the .setdmm base, by core: the address with
; its in-bank bits (5, 7 or 8) cleared must equal the base; relocatable registers, and every
; register after a relocatable base (16-bit core), are not checked.
	.area	_DATA
var:	.ds	1
	.area	_CODE
	.pic12bit
	movwf	0x1F		; 3F 00
	movwf	0x20		; 20 00	!a
	.setdmm	0x20
	movwf	0x1F		; 3F 00	!a
	movwf	0x20		; 20 00
	movwf	0x3F		; 3F 00
	movwf	0x40		; 20 00	!a
	movwf	var		; 20 00	relocatable
	.pic14bit
	movwf	0x7F		; FF 00	!a the base 0x20 of the 12-bit lines stays
	.setdmm	0x80
	movwf	0x7F		; FF 00	!a
	movwf	0x80		; 80 00
	movwf	0xFF		; FF 00
	movwf	0x100		; 80 00	!a
	bsf	0x03,5		; 83 16	!a STATUS, mirrored in every bank, by its bank 0 address
	bsf	0x83,5		; 83 16	STATUS by its bank 1 address
	movwf	var		; 80 00	relocatable
	.pic16bit
	.setdmm	0x100
	movwf	0xFF		; FF 01	!a
	movwf	0x100		; 00 01
	movwf	0x1FF		; FF 01
	movwf	0x200		; 00 01	!a
	.setdmm	var		; a relocatable base
	movwf	0x333		; 33 01	not checked
	movwf	var		; 00 01	relocatable
