; Expected bytes: worked out by hand from the eZ8 CPU core user manual's opcode map (first map, and the second map after 1F); the forms the Z8 shares (ld, ldc, lde, ldci, ldei) cross-checked with mame's Z8 disassembler (disasm.sh qvz8).
; ld in every form, ldc/lde/ldci/ldei, the ...X rows with 12-bit addresses, ldx (every row of
; its table), ldwx, lea, pushx/popx, mult, bswap, trap, srp; addresses at 0 and their maximum.
	.area	CODE (ABS)
	.org	0x0C
; ld: | E3 | r1 Ir2 |, | E4 | src | dst |, | E5 | IR src | dst |, | r1 C | IM |, | E6 | R | IM |,
; | E7 | IR | IM |, | F3 | Ir1 r2 |, | F5 | src | IR dst |, | C7 | r1 x | X |, | D7 | r2 x | X |
	ld	r1,@r2	; E3 12
	ld	r15,(r0)	; E3 F0
	ld	r1,r2	; E4 E2 E1
	ld	r3,0x40	; E4 40 E3
	ld	0x40,r3	; E4 E3 40
	ld	0x20,0x30	; E4 30 20
	ld	0x00,0xFF	; E4 FF 00
	ld	0x20,@0x30	; E5 30 20
	ld	r4,@0x30	; E5 30 E4
	ld	0x20,@r5	; E5 E5 20
	ld	r6,(0x31)	; E5 31 E6
	ld	0x20,#0xFF	; E6 20 FF
	ld	0xFF,#0	; E6 FF 00
	ld	@r6,#7	; E7 E6 07
	ld	@0x20,#0	; E7 20 00
	ld	(0x21),#0x80	; E7 21 80
	ld	@r1,r2	; F3 12
	ld	(r15),r0	; F3 F0
	ld	@0x20,r3	; F5 E3 20
	ld	@r4,0x30	; F5 30 E4
	ld	@0x20,0x30	; F5 30 20
	ld	r3,8(r4)	; C7 34 08
	ld	r0,0xFF(r15)	; C7 0F FF
	ld	r15,-1(r0)	; C7 F0 FF
	ld	8(r4),r3	; D7 34 08
	ld	0xFF(r15),r0	; D7 0F FF
	ld	0(r0),r15	; D7 F0 00
	ld	r0,#0x00	; 0C 00
	ld	r1,#0x11	; 1C 11
	ld	r2,#0x22	; 2C 22
	ld	r3,#0x33	; 3C 33
	ld	r4,#0x44	; 4C 44
	ld	r5,#0x55	; 5C 55
	ld	r6,#0x66	; 6C 66
	ld	r7,#0x77	; 7C 77
	ld	r8,#0x88	; 8C 88
	ld	r9,#0x99	; 9C 99
	ld	r10,#0xAA	; AC AA
	ld	r11,#0xBB	; BC BB
	ld	r12,#0xCC	; CC CC
	ld	r13,#0xDD	; DC DD
	ld	r14,#0xEE	; EC EE
	ld	r15,#0xFF	; FC FF
; ldc, lde: | op | r Irr |, | op+10 | r Irr |; ldc @r,@rr: | C5 | Ir Irr |; ldci, ldei with @r
	ldc	r1,@rr2	; C2 12
	ldc	@rr2,r1	; D2 12
	ldc	@r3,@rr4	; C5 34
	ldc	r15,@rr14	; C2 FE
	lde	r5,@rr6	; 82 56
	lde	@rr6,r5	; 92 56
	lde	r0,(rr0)	; 82 00
	ldci	@r7,@rr8	; C3 78
	ldci	@rr8,@r7	; D3 78
	ldei	@r9,@rr10	; 83 9A
	ldei	(rr10),(r9)	; 93 9A
; ...X rows: [1F] | op | src 11-4 | src 3-0, dst 11-8 | dst 7-0 | and [1F] | op+1 | IM | dst |
	addx	0x123,0xFED	; 08 FE D1 23
	addx	0xFED,#0x00	; 09 00 0F ED
	adcx	0x234,0xEEC	; 18 EE C2 34
	adcx	0xEEC,#0x09	; 19 09 0E EC
	subx	0x345,0xDEB	; 28 DE B3 45
	subx	0xDEB,#0x12	; 29 12 0D EB
	sbcx	0x456,0xCEA	; 38 CE A4 56
	sbcx	0xCEA,#0x1B	; 39 1B 0C EA
	orx	0x567,0xBE9	; 48 BE 95 67
	orx	0xBE9,#0x24	; 49 24 0B E9
	andx	0x678,0xAE8	; 58 AE 86 78
	andx	0xAE8,#0x2D	; 59 2D 0A E8
	tcmx	0x789,0x9E7	; 68 9E 77 89
	tcmx	0x9E7,#0x36	; 69 36 09 E7
	tmx	0x89A,0x8E6	; 78 8E 68 9A
	tmx	0x8E6,#0x3F	; 79 3F 08 E6
	cpx	0x9AB,0x7E5	; A8 7E 59 AB
	cpx	0x7E5,#0x48	; A9 48 07 E5
	xorx	0xABC,0x6E4	; B8 6E 4A BC
	xorx	0x6E4,#0x51	; B9 51 06 E4
	cpcx	0xBCD,0x5E3	; 1F A8 5E 3B CD
	cpcx	0x5E3,#0x5A	; 1F A9 5A 05 E3
	addx	0x000,0xFFF	; 08 FF F0 00
	addx	0xFFF,0x000	; 08 00 0F FF
	cpcx	0xFFF,#0xFF	; 1F A9 FF 0F FF
	tmx	0x000,#0	; 79 00 00 00
; ldx: every row of its table
	ldx	r3,0x456	; 84 34 56
	ldx	r0,0xFFF	; 84 0F FF
	ldx	r15,0x000	; 84 F0 00
	ldx	@r3,0x456	; 85 34 56
	ldx	@r15,0xFFF	; 85 FF FF
	ldx	r1,@rr2	; 86 E2 E1
	ldx	0x20,@rr4	; 86 E4 20
	ldx	r1,@0x30	; 86 30 E1
	ldx	0x20,@0x30	; 86 30 20
	ldx	0xFF,@0xFE	; 86 FE FF
	ldx	@0x20,@.rr(rr4)	; 87 E4 20
	ldx	@r3,@.rr(rr14)	; 87 EE E3
	ldx	@0x20,@.rr 0xE6	; 87 E6 20
	ldx	@0x20,(.rr(rr2))	; 87 E2 20
	ldx	@0x21,@.rr(0xE8)	; 87 E8 21
	ldx	r1,5(rr2)	; 88 12 05
	ldx	r15,-1(rr14)	; 88 FE FF
	ldx	r0,0(rr0)	; 88 00 00
	ldx	5(rr2),r1	; 89 21 05
	ldx	0xFF(rr14),r0	; 89 E0 FF
	ldx	0x456,r3	; 94 34 56
	ldx	0xFFF,r0	; 94 0F FF
	ldx	0x000,r15	; 94 F0 00
	ldx	0x456,@r3	; 95 34 56
	ldx	@rr2,r1	; 96 E1 E2
	ldx	@rr2,0x30	; 96 30 E2
	ldx	@0x20,r1	; 96 E1 20
	ldx	@0x20,0x30	; 96 30 20
	ldx	@.rr(rr4),@0x30	; 97 30 E4
	ldx	@.rr(rr4),@r3	; 97 E3 E4
	ldx	@.rr 0xEC,@0xFF	; 97 FF EC
	ldx	0x123,0x456	; E8 45 61 23
	ldx	0xFFF,0x000	; E8 00 0F FF
	ldx	0x000,0xFFF	; E8 FF F0 00
	ldx	0x123,#0x45	; E9 45 01 23
	ldx	0xFFF,#0xFF	; E9 FF 0F FF
	ldx	0x000,#0	; E9 00 00 00
; ldwx: | 1F | E8 | ER2 11-4 | ER2 3-0, E | E0+r1 | and | 1F | E8 | ER pair |
	ldwx	r1,0x456	; 1F E8 45 6E E1
	ldwx	r15,0xFFF	; 1F E8 FF FE EF
	ldwx	r0,0x000	; 1F E8 00 0E E0
	ldwx	0x123,0x456	; 1F E8 45 61 23
	ldwx	0xFFF,0x000	; 1F E8 00 0F FF
; lea: | 98 | r1 r2 | X |, | 99 | rr1 rr2 | X |
	lea	r1,5(r2)	; 98 12 05
	lea	r15,0(r0)	; 98 F0 00
	lea	r0,0xFF(r15)	; 98 0F FF
	lea	rr2,0x7F(rr4)	; 99 24 7F
	lea	rr14,0xFF(rr14)	; 99 EE FF
	lea	rr0,0(rr0)	; 99 00 00
; pushx, popx: | op | ER 11-4 | ER 3-0, 0 |
	pushx	0x456	; C8 45 60
	pushx	0xFFF	; C8 FF F0
	pushx	0x000	; C8 00 00
	popx	0x123	; D8 12 30
	popx	0xFFF	; D8 FF F0
; mult | F4 | RR |, bswap | D5 | R |, trap | F2 | vector |, srp | 01 | IM |
	mult	rr2	; F4 E2
	mult	rr14	; F4 EE
	mult	0x20	; F4 20
	mult	0xFE	; F4 FE
	bswap	r3	; D5 E3
	bswap	0x20	; D5 20
	bswap	0xFF	; D5 FF
	trap	#0x20	; F2 20
	trap	#0	; F2 00
	trap	#0xFF	; F2 FF
	trap	0x7F	; F2 7F
	srp	#0x20	; 01 20
	srp	#0	; 01 00
	srp	0xF0	; 01 F0
