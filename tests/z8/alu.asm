; Expected bytes: worked out by hand from the Z8 user's manual's opcode map, each line cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; Every single-operand and two-operand row in every addressing form, inc, incw and decw.
	.area	CODE (ABS)
	.org	0x0C
; Single-operand rows: | op | R |, | op+1 | IR |; a working register is the address E0+n
	dec	0x14		; 00 14
	dec	r0		; 00 E0
	dec	@0x15		; 01 15
	dec	@r15		; 01 EF
	rlc	0x25		; 10 25
	rlc	r1		; 10 E1
	rlc	@0x26		; 11 26
	rlc	@r14		; 11 EE
	da	0x36		; 40 36
	da	r2		; 40 E2
	da	@0x37		; 41 37
	da	@r13		; 41 ED
	pop	0x47		; 50 47
	pop	r3		; 50 E3
	pop	@0x48		; 51 48
	pop	@r12		; 51 EC
	com	0x58		; 60 58
	com	r4		; 60 E4
	com	@0x59		; 61 59
	com	@r11		; 61 EB
	push	0x69		; 70 69
	push	r5		; 70 E5
	push	@0x6A		; 71 6A
	push	@r10		; 71 EA
	rl	0x7A		; 90 7A
	rl	r6		; 90 E6
	rl	@0x7B		; 91 7B
	rl	@r9		; 91 E9
	clr	0x8B		; B0 8B
	clr	r7		; B0 E7
	clr	@0x8C		; B1 8C
	clr	@r8		; B1 E8
	rrc	0x9C		; C0 9C
	rrc	r8		; C0 E8
	rrc	@0x9D		; C1 9D
	rrc	@r7		; C1 E7
	sra	0xAD		; D0 AD
	sra	r9		; D0 E9
	sra	@0xAE		; D1 AE
	sra	@r6		; D1 E6
	rr	0xBE		; E0 BE
	rr	r10		; E0 EA
	rr	@0xBF		; E1 BF
	rr	@r5		; E1 E5
	swap	0xCF		; F0 CF
	swap	r11		; F0 EB
	swap	@0xD0		; F1 D0
	swap	@r4		; F1 E4
; inc: | r E | for a working register, else as the single-operand rows (20, 21)
	inc	r0		; 0E
	inc	r1		; 1E
	inc	r2		; 2E
	inc	r3		; 3E
	inc	r4		; 4E
	inc	r5		; 5E
	inc	r6		; 6E
	inc	r7		; 7E
	inc	r8		; 8E
	inc	r9		; 9E
	inc	r10		; AE
	inc	r11		; BE
	inc	r12		; CE
	inc	r13		; DE
	inc	r14		; EE
	inc	r15		; FE
	inc	0x20		; 20 20
	inc	@0x21		; 21 21
	inc	@r7		; 21 E7
	inc	0x00		; 20 00
	inc	0xFF		; 20 FF
; Two-operand rows: | op r1 r2 |, | op+1 r1 Ir2 |, | op+2 src dst |, | op+3 IR2 R1 |,
; | op+4 dst IM |, | op+5 IR1 IM |
	add	r0,r15		; 02 0F
	add	r15,@r0		; 03 F0
	add	0x20,0x40	; 04 40 20
	add	r0,0x40		; 04 40 E0
	add	0x20,r15	; 04 EF 20
	add	0x20,@0x40	; 05 40 20
	add	0x20,@r0	; 05 E0 20
	add	r15,@0x40	; 05 40 EF
	add	0x20,#0x00	; 06 20 00
	add	r0,#0x00	; 06 E0 00
	add	@0x40,#0x00	; 07 40 00
	add	@r15,#0x00	; 07 EF 00
	adc	r1,r14		; 12 1E
	adc	r14,@r1		; 13 E1
	adc	0x21,0x43	; 14 43 21
	adc	r1,0x43		; 14 43 E1
	adc	0x21,r14	; 14 EE 21
	adc	0x21,@0x43	; 15 43 21
	adc	0x21,@r1	; 15 E1 21
	adc	r14,@0x43	; 15 43 EE
	adc	0x21,#0x7F	; 16 21 7F
	adc	r1,#0x7F	; 16 E1 7F
	adc	@0x43,#0x7F	; 17 43 7F
	adc	@r14,#0x7F	; 17 EE 7F
	sub	r2,r13		; 22 2D
	sub	r13,@r2		; 23 D2
	sub	0x22,0x46	; 24 46 22
	sub	r2,0x46		; 24 46 E2
	sub	0x22,r13	; 24 ED 22
	sub	0x22,@0x46	; 25 46 22
	sub	0x22,@r2	; 25 E2 22
	sub	r13,@0x46	; 25 46 ED
	sub	0x22,#0x80	; 26 22 80
	sub	r2,#0x80	; 26 E2 80
	sub	@0x46,#0x80	; 27 46 80
	sub	@r13,#0x80	; 27 ED 80
	sbc	r3,r12		; 32 3C
	sbc	r12,@r3		; 33 C3
	sbc	0x23,0x49	; 34 49 23
	sbc	r3,0x49		; 34 49 E3
	sbc	0x23,r12	; 34 EC 23
	sbc	0x23,@0x49	; 35 49 23
	sbc	0x23,@r3	; 35 E3 23
	sbc	r12,@0x49	; 35 49 EC
	sbc	0x23,#0xFF	; 36 23 FF
	sbc	r3,#0xFF	; 36 E3 FF
	sbc	@0x49,#0xFF	; 37 49 FF
	sbc	@r12,#0xFF	; 37 EC FF
	or	r4,r11		; 42 4B
	or	r11,@r4		; 43 B4
	or	0x24,0x4C	; 44 4C 24
	or	r4,0x4C		; 44 4C E4
	or	0x24,r11	; 44 EB 24
	or	0x24,@0x4C	; 45 4C 24
	or	0x24,@r4	; 45 E4 24
	or	r11,@0x4C	; 45 4C EB
	or	0x24,#0x55	; 46 24 55
	or	r4,#0x55	; 46 E4 55
	or	@0x4C,#0x55	; 47 4C 55
	or	@r11,#0x55	; 47 EB 55
	and	r5,r10		; 52 5A
	and	r10,@r5		; 53 A5
	and	0x25,0x4F	; 54 4F 25
	and	r5,0x4F		; 54 4F E5
	and	0x25,r10	; 54 EA 25
	and	0x25,@0x4F	; 55 4F 25
	and	0x25,@r5	; 55 E5 25
	and	r10,@0x4F	; 55 4F EA
	and	0x25,#0xAA	; 56 25 AA
	and	r5,#0xAA	; 56 E5 AA
	and	@0x4F,#0xAA	; 57 4F AA
	and	@r10,#0xAA	; 57 EA AA
	tcm	r6,r9		; 62 69
	tcm	r9,@r6		; 63 96
	tcm	0x26,0x52	; 64 52 26
	tcm	r6,0x52		; 64 52 E6
	tcm	0x26,r9		; 64 E9 26
	tcm	0x26,@0x52	; 65 52 26
	tcm	0x26,@r6	; 65 E6 26
	tcm	r9,@0x52	; 65 52 E9
	tcm	0x26,#0x01	; 66 26 01
	tcm	r6,#0x01	; 66 E6 01
	tcm	@0x52,#0x01	; 67 52 01
	tcm	@r9,#0x01	; 67 E9 01
	tm	r7,r8		; 72 78
	tm	r8,@r7		; 73 87
	tm	0x27,0x55	; 74 55 27
	tm	r7,0x55		; 74 55 E7
	tm	0x27,r8		; 74 E8 27
	tm	0x27,@0x55	; 75 55 27
	tm	0x27,@r7	; 75 E7 27
	tm	r8,@0x55	; 75 55 E8
	tm	0x27,#0x10	; 76 27 10
	tm	r7,#0x10	; 76 E7 10
	tm	@0x55,#0x10	; 77 55 10
	tm	@r8,#0x10	; 77 E8 10
	cp	r8,r7		; A2 87
	cp	r7,@r8		; A3 78
	cp	0x28,0x58	; A4 58 28
	cp	r8,0x58		; A4 58 E8
	cp	0x28,r7		; A4 E7 28
	cp	0x28,@0x58	; A5 58 28
	cp	0x28,@r8	; A5 E8 28
	cp	r7,@0x58	; A5 58 E7
	cp	0x28,#0x99	; A6 28 99
	cp	r8,#0x99	; A6 E8 99
	cp	@0x58,#0x99	; A7 58 99
	cp	@r7,#0x99	; A7 E7 99
	xor	r9,r6		; B2 96
	xor	r6,@r9		; B3 69
	xor	0x29,0x5B	; B4 5B 29
	xor	r9,0x5B		; B4 5B E9
	xor	0x29,r6		; B4 E6 29
	xor	0x29,@0x5B	; B5 5B 29
	xor	0x29,@r9	; B5 E9 29
	xor	r6,@0x5B	; B5 5B E6
	xor	0x29,#0xFE	; B6 29 FE
	xor	r9,#0xFE	; B6 E9 FE
	xor	@0x5B,#0xFE	; B7 5B FE
	xor	@r6,#0xFE	; B7 E6 FE
; incw A0/A1 and decw 80/81: a pair, an even register address, @r and @R
	incw	rr0		; A0 E0
	incw	rr2		; A0 E2
	incw	rr4		; A0 E4
	incw	rr6		; A0 E6
	incw	rr8		; A0 E8
	incw	rr10		; A0 EA
	incw	rr12		; A0 EC
	incw	rr14		; A0 EE
	incw	0x20		; A0 20
	incw	0xFE		; A0 FE
	incw	@r3		; A1 E3
	incw	@0x21		; A1 21
	decw	rr0		; 80 E0
	decw	rr2		; 80 E2
	decw	rr4		; 80 E4
	decw	rr6		; 80 E6
	decw	rr8		; 80 E8
	decw	rr10		; 80 EA
	decw	rr12		; 80 EC
	decw	rr14		; 80 EE
	decw	0x20		; 80 20
	decw	0xFE		; 80 FE
	decw	@r3		; 81 E3
	decw	@0x21		; 81 21
