; Expected bytes: worked out by hand from the eZ8 CPU core user manual's opcode map (first map, and the second map after 1F); the forms the Z8 shares cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; Every single-operand and two-operand row in every operand form, inc, incw, decw; register
; addresses at 0 and 0xFF; immediates at 0 and 0xFF.
	.area	CODE (ABS)
	.org	0x0C
; Single-operand rows: [1F] | op | R |, [1F] | op+1 | IR |; a working register is E0+n
	dec	0x14		; 30 14
	dec	r0		; 30 E0
	dec	@0x15		; 31 15
	dec	@r15		; 31 EF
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
	srl	0xE0		; 1F C0 E0
	srl	r12		; 1F C0 EC
	srl	@0xE1		; 1F C1 E1
	srl	@r3		; 1F C1 E3
; Register addresses at their limits; (r) and (R) for @r and @R
	clr	0x00		; B0 00
	clr	0xFF		; B0 FF
	com	(r3)		; 61 E3
	com	(0x42)		; 61 42
	srl	0xFF		; 1F C0 FF
; push #IM: | 1F | 70 | IM |
	push	#0		; 1F 70 00
	push	#0xFF		; 1F 70 FF
	push	#-1		; 1F 70 FF
; inc: | r E | for a working register, else as the single-operand rows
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
	inc	@r1		; 21 E1
; incw, decw: | op | RR |, | op+1 | IR |; a pair is E0+n
	incw	rr0		; A0 E0
	incw	rr2		; A0 E2
	incw	rr4		; A0 E4
	incw	rr6		; A0 E6
	incw	rr8		; A0 E8
	incw	rr10		; A0 EA
	incw	rr12		; A0 EC
	incw	rr14		; A0 EE
	incw	0x00		; A0 00
	incw	0xFE		; A0 FE
	incw	@0x31		; A1 31
	incw	@r7		; A1 E7
	decw	rr0		; 80 E0
	decw	rr2		; 80 E2
	decw	rr4		; 80 E4
	decw	rr6		; 80 E6
	decw	rr8		; 80 E8
	decw	rr10		; 80 EA
	decw	rr12		; 80 EC
	decw	rr14		; 80 EE
	decw	0x00		; 80 00
	decw	0xFE		; 80 FE
	decw	@0x31		; 81 31
	decw	@r7		; 81 E7
; Two-operand rows: [1F] | op | r1 r2 |, | op+1 | r1 Ir2 |, | op+2 | src | dst |,
; | op+3 | IR src | dst |, | op+4 | dst | IM |, | op+5 | IR dst | IM |
	add	r0,r15		; 02 0F
	add	r15,@r0		; 03 F0
	add	0x20,0x30	; 04 30 20
	add	r0,0x30	; 04 30 E0
	add	0x20,r15	; 04 EF 20
	add	0x20,@0x30	; 05 30 20
	add	r0,@0x30	; 05 30 E0
	add	0x20,@r15	; 05 EF 20
	add	0x20,#0x00	; 06 20 00
	add	r0,#0		; 06 E0 00
	add	@0x30,#0xFF	; 07 30 FF
	add	@r15,#0x80	; 07 EF 80
	adc	r1,r14		; 12 1E
	adc	r14,@r1		; 13 E1
	adc	0x21,0x31	; 14 31 21
	adc	r1,0x31	; 14 31 E1
	adc	0x21,r14	; 14 EE 21
	adc	0x21,@0x31	; 15 31 21
	adc	r1,@0x31	; 15 31 E1
	adc	0x21,@r14	; 15 EE 21
	adc	0x21,#0x17	; 16 21 17
	adc	r1,#1		; 16 E1 01
	adc	@0x31,#0xFE	; 17 31 FE
	adc	@r14,#0x81	; 17 EE 81
	sub	r2,r13		; 22 2D
	sub	r13,@r2		; 23 D2
	sub	0x22,0x32	; 24 32 22
	sub	r2,0x32	; 24 32 E2
	sub	0x22,r13	; 24 ED 22
	sub	0x22,@0x32	; 25 32 22
	sub	r2,@0x32	; 25 32 E2
	sub	0x22,@r13	; 25 ED 22
	sub	0x22,#0x2E	; 26 22 2E
	sub	r2,#2		; 26 E2 02
	sub	@0x32,#0xFD	; 27 32 FD
	sub	@r13,#0x82	; 27 ED 82
	sbc	r3,r12		; 32 3C
	sbc	r12,@r3		; 33 C3
	sbc	0x23,0x33	; 34 33 23
	sbc	r3,0x33	; 34 33 E3
	sbc	0x23,r12	; 34 EC 23
	sbc	0x23,@0x33	; 35 33 23
	sbc	r3,@0x33	; 35 33 E3
	sbc	0x23,@r12	; 35 EC 23
	sbc	0x23,#0x45	; 36 23 45
	sbc	r3,#3		; 36 E3 03
	sbc	@0x33,#0xFC	; 37 33 FC
	sbc	@r12,#0x83	; 37 EC 83
	or	r4,r11		; 42 4B
	or	r11,@r4		; 43 B4
	or	0x24,0x34	; 44 34 24
	or	r4,0x34	; 44 34 E4
	or	0x24,r11	; 44 EB 24
	or	0x24,@0x34	; 45 34 24
	or	r4,@0x34	; 45 34 E4
	or	0x24,@r11	; 45 EB 24
	or	0x24,#0x5C	; 46 24 5C
	or	r4,#4		; 46 E4 04
	or	@0x34,#0xFB	; 47 34 FB
	or	@r11,#0x84	; 47 EB 84
	and	r5,r10		; 52 5A
	and	r10,@r5		; 53 A5
	and	0x25,0x35	; 54 35 25
	and	r5,0x35	; 54 35 E5
	and	0x25,r10	; 54 EA 25
	and	0x25,@0x35	; 55 35 25
	and	r5,@0x35	; 55 35 E5
	and	0x25,@r10	; 55 EA 25
	and	0x25,#0x73	; 56 25 73
	and	r5,#5		; 56 E5 05
	and	@0x35,#0xFA	; 57 35 FA
	and	@r10,#0x85	; 57 EA 85
	tcm	r6,r9		; 62 69
	tcm	r9,@r6		; 63 96
	tcm	0x26,0x36	; 64 36 26
	tcm	r6,0x36	; 64 36 E6
	tcm	0x26,r9	; 64 E9 26
	tcm	0x26,@0x36	; 65 36 26
	tcm	r6,@0x36	; 65 36 E6
	tcm	0x26,@r9	; 65 E9 26
	tcm	0x26,#0x8A	; 66 26 8A
	tcm	r6,#6		; 66 E6 06
	tcm	@0x36,#0xF9	; 67 36 F9
	tcm	@r9,#0x86	; 67 E9 86
	tm	r7,r8		; 72 78
	tm	r8,@r7		; 73 87
	tm	0x27,0x37	; 74 37 27
	tm	r7,0x37	; 74 37 E7
	tm	0x27,r8	; 74 E8 27
	tm	0x27,@0x37	; 75 37 27
	tm	r7,@0x37	; 75 37 E7
	tm	0x27,@r8	; 75 E8 27
	tm	0x27,#0xA1	; 76 27 A1
	tm	r7,#7		; 76 E7 07
	tm	@0x37,#0xF8	; 77 37 F8
	tm	@r8,#0x87	; 77 E8 87
	cp	r8,r7		; A2 87
	cp	r7,@r8		; A3 78
	cp	0x28,0x38	; A4 38 28
	cp	r8,0x38	; A4 38 E8
	cp	0x28,r7	; A4 E7 28
	cp	0x28,@0x38	; A5 38 28
	cp	r8,@0x38	; A5 38 E8
	cp	0x28,@r7	; A5 E7 28
	cp	0x28,#0xB8	; A6 28 B8
	cp	r8,#8		; A6 E8 08
	cp	@0x38,#0xF7	; A7 38 F7
	cp	@r7,#0x88	; A7 E7 88
	xor	r9,r6		; B2 96
	xor	r6,@r9		; B3 69
	xor	0x29,0x39	; B4 39 29
	xor	r9,0x39	; B4 39 E9
	xor	0x29,r6	; B4 E6 29
	xor	0x29,@0x39	; B5 39 29
	xor	r9,@0x39	; B5 39 E9
	xor	0x29,@r6	; B5 E6 29
	xor	0x29,#0xCF	; B6 29 CF
	xor	r9,#9		; B6 E9 09
	xor	@0x39,#0xF6	; B7 39 F6
	xor	@r6,#0x89	; B7 E6 89
	cpc	r10,r5		; 1F A2 A5
	cpc	r5,@r10		; 1F A3 5A
	cpc	0x2A,0x3A	; 1F A4 3A 2A
	cpc	r10,0x3A	; 1F A4 3A EA
	cpc	0x2A,r5	; 1F A4 E5 2A
	cpc	0x2A,@0x3A	; 1F A5 3A 2A
	cpc	r10,@0x3A	; 1F A5 3A EA
	cpc	0x2A,@r5	; 1F A5 E5 2A
	cpc	0x2A,#0xE6	; 1F A6 2A E6
	cpc	r10,#10		; 1F A6 EA 0A
	cpc	@0x3A,#0xF5	; 1F A7 3A F5
	cpc	@r5,#0x8A	; 1F A7 E5 8A
; Immediates at their limits and past them written as their low byte without a report
	add	0x20,#0		; 06 20 00
	add	0x20,#0xFF	; 06 20 FF
	add	0x20,#-1		; 06 20 FF
	add	0x20,#0x100	; 06 20 00
	add	0x20,#-128	; 06 20 80
	add	0x20,#<0x1234	; 06 20 34
	add	0x20,>#0x1234	; 06 20 12
