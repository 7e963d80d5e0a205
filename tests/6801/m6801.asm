; Expected bytes: crasm 1.8 (cpu 6801) assembling the equivalent line (lda a as ldaa, lsr d as
; lsrd, psh x as pshx); lines marked "by hand" worked by hand from the MC6801 opcode map and
; checked with the capstone disassembler (m6801).
; Every 6801/6803 row in every addressing form it has, under the default variant .6801.
; Inherent rows, every mnemonic (lsla/lslb/lsld are asla/aslb/asld).
	aba	; 1B
	abx	; 3A
	asla	; 48
	aslb	; 58
	asld	; 05
	lsla	; 48
	lslb	; 58
	lsld	; 05
	asra	; 47
	asrb	; 57
	cba	; 11
	clc	; 0C
	cli	; 0E
	clra	; 4F
	clrb	; 5F
	clv	; 0A
	coma	; 43
	comb	; 53
	daa	; 19
	deca	; 4A
	decb	; 5A
	des	; 34
	dex	; 09
	inca	; 4C
	incb	; 5C
	ins	; 31
	inx	; 08
	lsra	; 44
	lsrb	; 54
	lsrd	; 04
	mul	; 3D
	nega	; 40
	negb	; 50
	nop	; 01
	psha	; 36
	pshb	; 37
	pshx	; 3C
	pula	; 32
	pulb	; 33
	pulx	; 38
	rola	; 49
	rolb	; 59
	rora	; 46
	rorb	; 56
	rti	; 3B
	rts	; 39
	sba	; 10
	sec	; 0D
	sei	; 0F
	sev	; 0B
	swi	; 3F
	tab	; 16
	tap	; 06
	tba	; 17
	tpa	; 07
	tsta	; 4D
	tstb	; 5D
	tsx	; 30
	txs	; 35
	wai	; 3E

; psh/pul with the register as operand.
	psh	a	; 36
	psh	b	; 37
	pul	a	; 32
	pul	b	; 33
	psh	x	; 3C
	pul	x	; 38
	psh	A	; 36   register names in any case
	pul	B	; 33

; Read-modify-write: accumulator A and B, indexed, extended; D for the shifts lsr and asl/lsl.
	neg	a	; 40
	neg	b	; 50
	neg	0x5A,x	; 60 5A
	neg	0x1234	; 70 12 34
	com	a	; 43
	com	b	; 53
	com	0x5A,x	; 63 5A
	com	0x1234	; 73 12 34
	lsr	a	; 44
	lsr	b	; 54
	lsr	d	; 04
	lsr	0x5A,x	; 64 5A
	lsr	0x1234	; 74 12 34
	ror	a	; 46
	ror	b	; 56
	ror	0x5A,x	; 66 5A
	ror	0x1234	; 76 12 34
	asr	a	; 47
	asr	b	; 57
	asr	0x5A,x	; 67 5A
	asr	0x1234	; 77 12 34
	asl	a	; 48
	asl	b	; 58
	asl	d	; 05
	asl	0x5A,x	; 68 5A
	asl	0x1234	; 78 12 34
	lsl	a	; 48
	lsl	b	; 58
	lsl	d	; 05
	lsl	0x5A,x	; 68 5A
	lsl	0x1234	; 78 12 34
	rol	a	; 49
	rol	b	; 59
	rol	0x5A,x	; 69 5A
	rol	0x1234	; 79 12 34
	dec	a	; 4A
	dec	b	; 5A
	dec	0x5A,x	; 6A 5A
	dec	0x1234	; 7A 12 34
	inc	a	; 4C
	inc	b	; 5C
	inc	0x5A,x	; 6C 5A
	inc	0x1234	; 7C 12 34
	tst	a	; 4D
	tst	b	; 5D
	tst	0x5A,x	; 6D 5A
	tst	0x1234	; 7D 12 34
	clr	a	; 4F
	clr	b	; 5F
	clr	0x5A,x	; 6F 5A
	clr	0x1234	; 7F 12 34
	clr	,x	; 6F 00
	inc	0,x	; 6C 00
	dec	0xFF,x	; 6A FF
	com	0x100	; 73 01 00
	ror	0xFFFF	; 76 FF FF

; Accumulator in the mnemonic: immediate, direct, indexed, extended.
	suba	#0x12	; 80 12
	suba	0x34	; 90 34
	suba	0x56,x	; A0 56
	suba	0x789A	; B0 78 9A
	subb	#0x12	; C0 12
	subb	0x34	; D0 34
	subb	0x56,x	; E0 56
	subb	0x789A	; F0 78 9A
	cmpa	#0x12	; 81 12
	cmpa	0x34	; 91 34
	cmpa	0x56,x	; A1 56
	cmpa	0x789A	; B1 78 9A
	cmpb	#0x12	; C1 12
	cmpb	0x34	; D1 34
	cmpb	0x56,x	; E1 56
	cmpb	0x789A	; F1 78 9A
	sbca	#0x12	; 82 12
	sbca	0x34	; 92 34
	sbca	0x56,x	; A2 56
	sbca	0x789A	; B2 78 9A
	sbcb	#0x12	; C2 12
	sbcb	0x34	; D2 34
	sbcb	0x56,x	; E2 56
	sbcb	0x789A	; F2 78 9A
	subd	#0x1234	; 83 12 34
	subd	0x34	; 93 34
	subd	0x56,x	; A3 56
	subd	0x789A	; B3 78 9A
	addd	#0x1234	; C3 12 34
	addd	0x34	; D3 34
	addd	0x56,x	; E3 56
	addd	0x789A	; F3 78 9A
	anda	#0x12	; 84 12
	anda	0x34	; 94 34
	anda	0x56,x	; A4 56
	anda	0x789A	; B4 78 9A
	andb	#0x12	; C4 12
	andb	0x34	; D4 34
	andb	0x56,x	; E4 56
	andb	0x789A	; F4 78 9A
	bita	#0x12	; 85 12
	bita	0x34	; 95 34
	bita	0x56,x	; A5 56
	bita	0x789A	; B5 78 9A
	bitb	#0x12	; C5 12
	bitb	0x34	; D5 34
	bitb	0x56,x	; E5 56
	bitb	0x789A	; F5 78 9A
	ldaa	#0x12	; 86 12
	ldaa	0x34	; 96 34
	ldaa	0x56,x	; A6 56
	ldaa	0x789A	; B6 78 9A
	ldab	#0x12	; C6 12
	ldab	0x34	; D6 34
	ldab	0x56,x	; E6 56
	ldab	0x789A	; F6 78 9A
	staa	0x34	; 97 34
	staa	0x56,x	; A7 56
	staa	0x789A	; B7 78 9A
	stab	0x34	; D7 34
	stab	0x56,x	; E7 56
	stab	0x789A	; F7 78 9A
	eora	#0x12	; 88 12
	eora	0x34	; 98 34
	eora	0x56,x	; A8 56
	eora	0x789A	; B8 78 9A
	eorb	#0x12	; C8 12
	eorb	0x34	; D8 34
	eorb	0x56,x	; E8 56
	eorb	0x789A	; F8 78 9A
	adca	#0x12	; 89 12
	adca	0x34	; 99 34
	adca	0x56,x	; A9 56
	adca	0x789A	; B9 78 9A
	adcb	#0x12	; C9 12
	adcb	0x34	; D9 34
	adcb	0x56,x	; E9 56
	adcb	0x789A	; F9 78 9A
	oraa	#0x12	; 8A 12
	oraa	0x34	; 9A 34
	oraa	0x56,x	; AA 56
	oraa	0x789A	; BA 78 9A
	orab	#0x12	; CA 12
	orab	0x34	; DA 34
	orab	0x56,x	; EA 56
	orab	0x789A	; FA 78 9A
	adda	#0x12	; 8B 12
	adda	0x34	; 9B 34
	adda	0x56,x	; AB 56
	adda	0x789A	; BB 78 9A
	addb	#0x12	; CB 12
	addb	0x34	; DB 34
	addb	0x56,x	; EB 56
	addb	0x789A	; FB 78 9A


; The register before the operand of an accumulator row names the accumulator: A or B.
	adda b	#1	; CB 01   by hand
	addb a	#1	; 8B 01   by hand
	ldaa a	0x34	; 96 34   by hand
	ldab b	0x56,x	; E6 56   by hand
	suba d	#0x1234	; 83 12 34   by hand: subd
	adda d	0x34	; D3 34   by hand: addd
	subd d	0x56,x	; A3 56   by hand
	addd d	0x789A	; F3 78 9A   by hand

; Accumulator as first operand (lda a, sta b ...), every row with A and B; sub and add with D.
	sub a	#0x12	; 80 12
	sub a	0x34	; 90 34
	sub a	0x56,x	; A0 56
	sub a	0x789A	; B0 78 9A
	sub b	#0x12	; C0 12
	sub b	0x34	; D0 34
	sub b	0x56,x	; E0 56
	sub b	0x789A	; F0 78 9A
	cmp a	#0x12	; 81 12
	cmp a	0x34	; 91 34
	cmp a	0x56,x	; A1 56
	cmp a	0x789A	; B1 78 9A
	cmp b	#0x12	; C1 12
	cmp b	0x34	; D1 34
	cmp b	0x56,x	; E1 56
	cmp b	0x789A	; F1 78 9A
	sbc a	#0x12	; 82 12
	sbc a	0x34	; 92 34
	sbc a	0x56,x	; A2 56
	sbc a	0x789A	; B2 78 9A
	sbc b	#0x12	; C2 12
	sbc b	0x34	; D2 34
	sbc b	0x56,x	; E2 56
	sbc b	0x789A	; F2 78 9A
	and a	#0x12	; 84 12
	and a	0x34	; 94 34
	and a	0x56,x	; A4 56
	and a	0x789A	; B4 78 9A
	and b	#0x12	; C4 12
	and b	0x34	; D4 34
	and b	0x56,x	; E4 56
	and b	0x789A	; F4 78 9A
	bit a	#0x12	; 85 12
	bit a	0x34	; 95 34
	bit a	0x56,x	; A5 56
	bit a	0x789A	; B5 78 9A
	bit b	#0x12	; C5 12
	bit b	0x34	; D5 34
	bit b	0x56,x	; E5 56
	bit b	0x789A	; F5 78 9A
	lda a	#0x12	; 86 12
	lda a	0x34	; 96 34
	lda a	0x56,x	; A6 56
	lda a	0x789A	; B6 78 9A
	lda b	#0x12	; C6 12
	lda b	0x34	; D6 34
	lda b	0x56,x	; E6 56
	lda b	0x789A	; F6 78 9A
	sta a	0x34	; 97 34
	sta a	0x56,x	; A7 56
	sta a	0x789A	; B7 78 9A
	sta b	0x34	; D7 34
	sta b	0x56,x	; E7 56
	sta b	0x789A	; F7 78 9A
	eor a	#0x12	; 88 12
	eor a	0x34	; 98 34
	eor a	0x56,x	; A8 56
	eor a	0x789A	; B8 78 9A
	eor b	#0x12	; C8 12
	eor b	0x34	; D8 34
	eor b	0x56,x	; E8 56
	eor b	0x789A	; F8 78 9A
	adc a	#0x12	; 89 12
	adc a	0x34	; 99 34
	adc a	0x56,x	; A9 56
	adc a	0x789A	; B9 78 9A
	adc b	#0x12	; C9 12
	adc b	0x34	; D9 34
	adc b	0x56,x	; E9 56
	adc b	0x789A	; F9 78 9A
	ora a	#0x12	; 8A 12
	ora a	0x34	; 9A 34
	ora a	0x56,x	; AA 56
	ora a	0x789A	; BA 78 9A
	ora b	#0x12	; CA 12
	ora b	0x34	; DA 34
	ora b	0x56,x	; EA 56
	ora b	0x789A	; FA 78 9A
	add a	#0x12	; 8B 12
	add a	0x34	; 9B 34
	add a	0x56,x	; AB 56
	add a	0x789A	; BB 78 9A
	add b	#0x12	; CB 12
	add b	0x34	; DB 34
	add b	0x56,x	; EB 56
	add b	0x789A	; FB 78 9A
	sub d	#0x1234	; 83 12 34
	sub d	0x34	; 93 34
	sub d	0x56,x	; A3 56
	sub d	0x789A	; B3 78 9A
	add d	#0x1234	; C3 12 34
	add d	0x34	; D3 34
	add d	0x56,x	; E3 56
	add d	0x789A	; F3 78 9A
	lda	b	,x	; E6 00
	LDA	B	0,X	; E6 00   names in any case

; 16-bit operands: immediate (two bytes), direct, indexed, extended; jsr has no immediate.
	cpx	#0x1234	; 8C 12 34
	cpx	0x34	; 9C 34
	cpx	0x56,x	; AC 56
	cpx	0x789A	; BC 78 9A
	lds	#0x1234	; 8E 12 34
	lds	0x34	; 9E 34
	lds	0x56,x	; AE 56
	lds	0x789A	; BE 78 9A
	ldd	#0x1234	; CC 12 34
	ldd	0x34	; DC 34
	ldd	0x56,x	; EC 56
	ldd	0x789A	; FC 78 9A
	ldx	#0x1234	; CE 12 34
	ldx	0x34	; DE 34
	ldx	0x56,x	; EE 56
	ldx	0x789A	; FE 78 9A
	sts	0x34	; 9F 34
	sts	0x56,x	; AF 56
	sts	0x789A	; BF 78 9A
	std	0x34	; DD 34
	std	0x56,x	; ED 56
	std	0x789A	; FD 78 9A
	stx	0x34	; DF 34
	stx	0x56,x	; EF 56
	stx	0x789A	; FF 78 9A
	jsr	0x12	; 9D 12
	jsr	*0x12	; 9D 12
	jsr	0x12,x	; AD 12
	jsr	,x	; AD 00
	jsr	0x1234	; BD 12 34

; jmp: indexed and extended.
	jmp	0x12,x	; 6E 12
	jmp	,x	; 6E 00
	jmp	0x1234	; 7E 12 34
	jmp	0x100	; 7E 01 00

; Immediates at 0, at the maximum, one past it (masked to the field) and negative.
	ldaa	#0	; 86 00
	ldaa	#0xFF	; 86 FF
	ldaa	#0x100	; 86 00   masked
	ldaa	#-1	; 86 FF   masked
	add b	#255.	; CB FF
	ldx	#0	; CE 00 00
	ldx	#0xFFFF	; CE FF FF
	ldx	#0x10000	; CE 00 00   masked
	lds	#-1	; 8E FF FF   masked
	ldd	#0	; CC 00 00
	ldd	#0xFFFF	; CC FF FF
	ldd	#0x10000	; CC 00 00   masked
	subd	#-1	; 83 FF FF   masked
	addd	#<0x1234	; C3 00 34
	ldaa	#'A	; 86 41

; Direct against extended by value: 0x00FF is direct, 0x0100 extended.
	ldaa	0	; 96 00
	ldaa	0xFF	; 96 FF
	ldaa	0x100	; B6 01 00
	ldaa	0xFFFF	; B6 FF FF
	ldx	0xFF	; DE FF
	ldx	0x100	; FE 01 00
	staa	*0x20	; 97 20   forced direct
	staa	*0x20,x	; A7 20
	staa	0x20 ,x	; A7 20   blank before the comma

; Indexed offsets 0 and 255.
	ldaa	,x	; A6 00
	ldaa	0,x	; A6 00
	ldaa	0xFF,x	; A6 FF
	ldaa	255.,x	; A6 FF

; Byte select: '<#' and '>#' are '#<' and '#>'; a lone '<' or '>' selects a byte of an address.
	ldaa	<#0x1234	; 86 34
	ldaa	>#0x1234	; 86 12
	ldaa	< #0x1234	; 86 34   blanks between
	ldaa	#<0x1234	; 86 34
	ldaa	#>0x1234	; 86 12
	ldaa	<0x1234	; 96 34   direct
	ldaa	>0x1234	; 96 12   direct
	lda a	<#0x5678	; 86 78
	ldx	<#0x1234	; CE 00 34
	ldd	>#0x1234	; CC 00 12

; Two statements on one line.
	nop	nop	; 01 01
	psh a	pul b	; 36 33
	psh x	pul x	; 3C 38
	lsr d abx	; 04 3A
	neg a nop	; 40 01

; Branches to labels, backward and forward, through every branch row.
b0:	bra	b0	; 20 FE   to itself
	bra	f0	; 20 01
	nop	; 01
f0:	bra	b0	; 20 F9
	bra	.+2	; 20 00   to the next line
b1:	bhi	b1	; 22 FE   to itself
	bhi	f1	; 22 01
	nop	; 01
f1:	bhi	b1	; 22 F9
	bhi	.+2	; 22 00   to the next line
b2:	bls	b2	; 23 FE   to itself
	bls	f2	; 23 01
	nop	; 01
f2:	bls	b2	; 23 F9
	bls	.+2	; 23 00   to the next line
b3:	bcc	b3	; 24 FE   to itself
	bcc	f3	; 24 01
	nop	; 01
f3:	bcc	b3	; 24 F9
	bcc	.+2	; 24 00   to the next line
b4:	bhs	b4	; 24 FE   to itself
	bhs	f4	; 24 01
	nop	; 01
f4:	bhs	b4	; 24 F9
	bhs	.+2	; 24 00   to the next line
b5:	bcs	b5	; 25 FE   to itself
	bcs	f5	; 25 01
	nop	; 01
f5:	bcs	b5	; 25 F9
	bcs	.+2	; 25 00   to the next line
b6:	blo	b6	; 25 FE   to itself
	blo	f6	; 25 01
	nop	; 01
f6:	blo	b6	; 25 F9
	blo	.+2	; 25 00   to the next line
b7:	bne	b7	; 26 FE   to itself
	bne	f7	; 26 01
	nop	; 01
f7:	bne	b7	; 26 F9
	bne	.+2	; 26 00   to the next line
b8:	beq	b8	; 27 FE   to itself
	beq	f8	; 27 01
	nop	; 01
f8:	beq	b8	; 27 F9
	beq	.+2	; 27 00   to the next line
b9:	bvc	b9	; 28 FE   to itself
	bvc	f9	; 28 01
	nop	; 01
f9:	bvc	b9	; 28 F9
	bvc	.+2	; 28 00   to the next line
b10:	bvs	b10	; 29 FE   to itself
	bvs	f10	; 29 01
	nop	; 01
f10:	bvs	b10	; 29 F9
	bvs	.+2	; 29 00   to the next line
b11:	bpl	b11	; 2A FE   to itself
	bpl	f11	; 2A 01
	nop	; 01
f11:	bpl	b11	; 2A F9
	bpl	.+2	; 2A 00   to the next line
b18:	brn	b18	; 21 FE   to itself
	brn	f18	; 21 01
	nop	; 01
f18:	brn	b18	; 21 F9
	brn	.+2	; 21 00   to the next line
b12:	bmi	b12	; 2B FE   to itself
	bmi	f12	; 2B 01
	nop	; 01
f12:	bmi	b12	; 2B F9
	bmi	.+2	; 2B 00   to the next line
b13:	bge	b13	; 2C FE   to itself
	bge	f13	; 2C 01
	nop	; 01
f13:	bge	b13	; 2C F9
	bge	.+2	; 2C 00   to the next line
b14:	blt	b14	; 2D FE   to itself
	blt	f14	; 2D 01
	nop	; 01
f14:	blt	b14	; 2D F9
	blt	.+2	; 2D 00   to the next line
b15:	bgt	b15	; 2E FE   to itself
	bgt	f15	; 2E 01
	nop	; 01
f15:	bgt	b15	; 2E F9
	bgt	.+2	; 2E 00   to the next line
b16:	ble	b16	; 2F FE   to itself
	ble	f16	; 2F 01
	nop	; 01
f16:	ble	b16	; 2F F9
	ble	.+2	; 2F 00   to the next line
b17:	bsr	b17	; 8D FE   to itself
	bsr	f17	; 8D 01
	nop	; 01
f17:	bsr	b17	; 8D F9
	bsr	.+2	; 8D 00   to the next line

; Branches at both range limits: -128 and +127.
l0:	.blkb	126
	bra	l0	; 20 80   -128
	bra	h0	; 20 7F   +127
	.blkb	127
h0:
l1:	.blkb	126
	bhi	l1	; 22 80   -128
	bhi	h1	; 22 7F   +127
	.blkb	127
h1:
l2:	.blkb	126
	bls	l2	; 23 80   -128
	bls	h2	; 23 7F   +127
	.blkb	127
h2:
l3:	.blkb	126
	bcc	l3	; 24 80   -128
	bcc	h3	; 24 7F   +127
	.blkb	127
h3:
l4:	.blkb	126
	bhs	l4	; 24 80   -128
	bhs	h4	; 24 7F   +127
	.blkb	127
h4:
l5:	.blkb	126
	bcs	l5	; 25 80   -128
	bcs	h5	; 25 7F   +127
	.blkb	127
h5:
l6:	.blkb	126
	blo	l6	; 25 80   -128
	blo	h6	; 25 7F   +127
	.blkb	127
h6:
l7:	.blkb	126
	bne	l7	; 26 80   -128
	bne	h7	; 26 7F   +127
	.blkb	127
h7:
l8:	.blkb	126
	beq	l8	; 27 80   -128
	beq	h8	; 27 7F   +127
	.blkb	127
h8:
l9:	.blkb	126
	bvc	l9	; 28 80   -128
	bvc	h9	; 28 7F   +127
	.blkb	127
h9:
l10:	.blkb	126
	bvs	l10	; 29 80   -128
	bvs	h10	; 29 7F   +127
	.blkb	127
h10:
l11:	.blkb	126
	bpl	l11	; 2A 80   -128
	bpl	h11	; 2A 7F   +127
	.blkb	127
h11:
l12:	.blkb	126
	bmi	l12	; 2B 80   -128
	bmi	h12	; 2B 7F   +127
	.blkb	127
h12:
l13:	.blkb	126
	bge	l13	; 2C 80   -128
	bge	h13	; 2C 7F   +127
	.blkb	127
h13:
l14:	.blkb	126
	blt	l14	; 2D 80   -128
	blt	h14	; 2D 7F   +127
	.blkb	127
h14:
l15:	.blkb	126
	bgt	l15	; 2E 80   -128
	bgt	h15	; 2E 7F   +127
	.blkb	127
h15:
l16:	.blkb	126
	ble	l16	; 2F 80   -128
	ble	h16	; 2F 7F   +127
	.blkb	127
h16:
l17:	.blkb	126
	bsr	l17	; 8D 80   -128
	bsr	h17	; 8D 7F   +127
	.blkb	127
h17:
l18:	.blkb	126
	brn	l18	; 21 80   -128
	brn	h18	; 21 7F   +127
	.blkb	127
h18:
