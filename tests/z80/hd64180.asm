; Expected bytes: z80-unknown-coff-as -march=z180 (GNU as) listing of the same instructions.
	.hd64
	in0 b,(0x12)		; ED 00 12
	out0 (0x34),b		; ED 01 34
	tst b		; ED 04
	in0 c,(0x12)		; ED 08 12
	out0 (0x34),c		; ED 09 34
	tst c		; ED 0C
	in0 d,(0x12)		; ED 10 12
	out0 (0x34),d		; ED 11 34
	tst d		; ED 14
	in0 e,(0x12)		; ED 18 12
	out0 (0x34),e		; ED 19 34
	tst e		; ED 1C
	in0 h,(0x12)		; ED 20 12
	out0 (0x34),h		; ED 21 34
	tst h		; ED 24
	in0 l,(0x12)		; ED 28 12
	out0 (0x34),l		; ED 29 34
	tst l		; ED 2C
	in0 a,(0x12)		; ED 38 12
	out0 (0x34),a		; ED 39 34
	tst a		; ED 3C
	tst (hl)		; ED 34
	tst 0x55		; ED 64 55
	tstio 0xAA		; ED 74 AA
	mlt bc		; ED 4C
	mlt de		; ED 5C
	mlt hl		; ED 6C
	mlt sp		; ED 7C
	otim		; ED 83
	otimr		; ED 93
	otdm		; ED 8B
	otdmr		; ED 9B
	slp		; ED 76
	ld a,(ix+5)		; DD 7E 05
	ldir		; ED B0
	jr .		; 18 FE
	djnz .		; 10 FE
	test 0x7F		; ED 64 7F
	tst #0		; ED 64 00
	in0 a,(0xFF)		; ED 38 FF
