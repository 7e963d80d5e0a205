; IV-byte symbols: address * 64 + position * 8 + length (8 as 0); an IV symbol in the address
; stands for its byte address. Field definitions: defaults packed from bit 15 down, signed
; fields masked, at most 16 fields; lists fill the fields in order (extended words in XD).
	.area	XD (ABS)
	.area	C (ABS)
	.liv	a1, 0x12, 5, 3
	.liv	a2, 0x20
	.liv	a3, 0xFF, 0, 8
	.liv	a4, a1+1, 2
	.liv	a5, 7*8
	.riv	b1, 0, 0, 1
	.riv	b2, 0x34, 3, 4
	.riv	b3, b2, 6
	.riv	b4, b2-0x34, 7, 8
	.xtnd	XD
	.fdef	4(1), -4(0), 8(0x55)
	nop	[15, -8, 0xFF]	; 00 00 F8 FF
	nop	[, 7]	; 00 00 17 55
	nop	[0, -1, b2]	; 00 00 0F 34
	.fdef	-8(-1), 8(0)
	nop	[-128, 1]	; 00 00 80 01
	nop	[127]	; 00 00 7F 00
	.fdef	1(1), 1(0), 1(1), 2(3), 3(5), 8(0xAA)
	nop	[0, 1, 0, 0, 7, 0x12]	; 00 00 47 12
	nop	; 00 00 BD AA
	.fdef	1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1),1(1)
	nop	[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]	; 00 00 00 00
	nop	[,,,,,,,,,,,,,,,0]	; 00 00 FF FE
	.fdef	1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(0),1(1),0(0)	;	!a More than 16 bits defined
	nop	[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]	; 00 00 FF FF	!a More fields than defined
	nop	; 00 00 00 01
