; Expected bytes: z80-unknown-coff-as -march=z180 (GNU as) listing of the same instructions: the HD64180 rows, then some of the rows HD64180 mode shares with Z80 mode.
	.hd64
	in0 b,(0x12)		; ED 00 12
	in0 c,(0x12)		; ED 08 12
	in0 d,(0x12)		; ED 10 12
	in0 e,(0x12)		; ED 18 12
	in0 h,(0x12)		; ED 20 12
	in0 l,(0x12)		; ED 28 12
	in0 a,(0x12)		; ED 38 12
	out0 (0x34),b		; ED 01 34
	out0 (0x34),c		; ED 09 34
	out0 (0x34),d		; ED 11 34
	out0 (0x34),e		; ED 19 34
	out0 (0x34),h		; ED 21 34
	out0 (0x34),l		; ED 29 34
	out0 (0x34),a		; ED 39 34
	in0 a,(0)		; ED 38 00
	out0 (255),a		; ED 39 FF
	tst b		; ED 04
	tst c		; ED 0C
	tst d		; ED 14
	tst e		; ED 1C
	tst h		; ED 24
	tst l		; ED 2C
	tst a		; ED 3C
	tst (hl)		; ED 34
	tst 0x5A		; ED 64 5A
	tst 0		; ED 64 00
	tst 255		; ED 64 FF
	tstio 0x12		; ED 74 12
	tstio 0		; ED 74 00
	tstio 255		; ED 74 FF
	mlt bc		; ED 4C
	mlt de		; ED 5C
	mlt hl		; ED 6C
	mlt sp		; ED 7C
	otim		; ED 83
	otimr		; ED 93
	otdm		; ED 8B
	otdmr		; ED 9B
	slp		; ED 76
	.z180
	in a,(0x12)		; DB 12
	in b,(c)		; ED 40
	out (c),a		; ED 79
	im 1		; ED 56
	halt		; 76
	daa		; 27
	cpir		; ED B1
	retn		; ED 45
	ex (sp),ix		; DD E3
	ex (sp),iy		; FD E3
	rst 0x00		; C7
	rst 0x08		; CF
	rst 0x30		; F7
	ld a,i		; ED 57
	ld r,a		; ED 4F
