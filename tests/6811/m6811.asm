; Expected bytes: m68hc11-as 2.40 (-m68hc11 -S) assembling the equivalent GNU line (lda a as
; ldaa, psh y as pshy, direct operands written *addr, bset addr,#m as bset *addr #m).
; Every 68HC11 row in every addressing form it has: the 6801 set, the Y forms through the
; prefixes 0x18, 0x1A and 0xCD, idiv fdiv xgdx xgdy stop, and the bit instructions.
; Inherent rows, every mnemonic.
	aba	; 1B
	abx	; 3A
	asla	; 48
	aslb	; 58
	asld	; 05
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
	fdiv	; 03
	idiv	; 02
	inca	; 4C
	incb	; 5C
	ins	; 31
	inx	; 08
	lsla	; 48
	lslb	; 58
	lsld	; 05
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
	stop	; CF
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
	xgdx	; 8F
; Y inherent rows: 0x18 and the X form.
	aby	; 18 3A
	dey	; 18 09
	iny	; 18 08
	pshy	; 18 3C
	puly	; 18 38
	tsy	; 18 30
	tys	; 18 35
	xgdy	; 18 8F
; psh and pul with the register as operand.
	psh	a	; 36
	psh	b	; 37
	psh	x	; 3C
	psh	y	; 18 3C
	pul	a	; 32
	pul	b	; 33
	pul	x	; 38
	pul	y	; 18 38
; Read-modify-write: A, B, indexed by X and Y, extended; a direct address takes the extended
; form; D only with the shifts.
	neg	a	; 40
	neg	b	; 50
	neg	0x56,x	; 60 56
	neg	0x78,y	; 18 60 78
	neg	0x789A	; 70 78 9A
	neg	0x34	; 70 00 34   extended
	com	a	; 43
	com	b	; 53
	com	0x56,x	; 63 56
	com	0x78,y	; 18 63 78
	com	0x789A	; 73 78 9A
	com	0x34	; 73 00 34   extended
	lsr	a	; 44
	lsr	b	; 54
	lsr	0x56,x	; 64 56
	lsr	0x78,y	; 18 64 78
	lsr	0x789A	; 74 78 9A
	lsr	0x34	; 74 00 34   extended
	ror	a	; 46
	ror	b	; 56
	ror	0x56,x	; 66 56
	ror	0x78,y	; 18 66 78
	ror	0x789A	; 76 78 9A
	ror	0x34	; 76 00 34   extended
	asr	a	; 47
	asr	b	; 57
	asr	0x56,x	; 67 56
	asr	0x78,y	; 18 67 78
	asr	0x789A	; 77 78 9A
	asr	0x34	; 77 00 34   extended
	asl	a	; 48
	asl	b	; 58
	asl	0x56,x	; 68 56
	asl	0x78,y	; 18 68 78
	asl	0x789A	; 78 78 9A
	asl	0x34	; 78 00 34   extended
	lsl	a	; 48
	lsl	b	; 58
	lsl	0x56,x	; 68 56
	lsl	0x78,y	; 18 68 78
	lsl	0x789A	; 78 78 9A
	lsl	0x34	; 78 00 34   extended
	rol	a	; 49
	rol	b	; 59
	rol	0x56,x	; 69 56
	rol	0x78,y	; 18 69 78
	rol	0x789A	; 79 78 9A
	rol	0x34	; 79 00 34   extended
	dec	a	; 4A
	dec	b	; 5A
	dec	0x56,x	; 6A 56
	dec	0x78,y	; 18 6A 78
	dec	0x789A	; 7A 78 9A
	dec	0x34	; 7A 00 34   extended
	inc	a	; 4C
	inc	b	; 5C
	inc	0x56,x	; 6C 56
	inc	0x78,y	; 18 6C 78
	inc	0x789A	; 7C 78 9A
	inc	0x34	; 7C 00 34   extended
	tst	a	; 4D
	tst	b	; 5D
	tst	0x56,x	; 6D 56
	tst	0x78,y	; 18 6D 78
	tst	0x789A	; 7D 78 9A
	tst	0x34	; 7D 00 34   extended
	clr	a	; 4F
	clr	b	; 5F
	clr	0x56,x	; 6F 56
	clr	0x78,y	; 18 6F 78
	clr	0x789A	; 7F 78 9A
	clr	0x34	; 7F 00 34   extended
	lsr	d	; 04
	asl	d	; 05
	lsl	d	; 05
; Accumulator in the name: immediate, direct, indexed by X and Y, extended; the stores have
; no immediate. An optional register before the operand selects the accumulator.
	suba	#0x12	; 80 12
	suba	0x34	; 90 34
	suba	0x56,x	; A0 56
	suba	0x78,y	; 18 A0 78
	suba	0x789A	; B0 78 9A
	suba	*0x12	; 90 12   forced direct
	suba	*0x12,x	; A0 12
	suba	,x	; A0 00
	suba	,y	; 18 A0 00
	subb	#0x12	; C0 12
	subb	0x34	; D0 34
	subb	0x56,x	; E0 56
	subb	0x78,y	; 18 E0 78
	subb	0x789A	; F0 78 9A
	subb	*0x12	; D0 12   forced direct
	subb	*0x12,x	; E0 12
	subb	,x	; E0 00
	subb	,y	; 18 E0 00
	cmpa	#0x12	; 81 12
	cmpa	0x34	; 91 34
	cmpa	0x56,x	; A1 56
	cmpa	0x78,y	; 18 A1 78
	cmpa	0x789A	; B1 78 9A
	cmpa	*0x12	; 91 12   forced direct
	cmpa	*0x12,x	; A1 12
	cmpa	,x	; A1 00
	cmpa	,y	; 18 A1 00
	cmpb	#0x12	; C1 12
	cmpb	0x34	; D1 34
	cmpb	0x56,x	; E1 56
	cmpb	0x78,y	; 18 E1 78
	cmpb	0x789A	; F1 78 9A
	cmpb	*0x12	; D1 12   forced direct
	cmpb	*0x12,x	; E1 12
	cmpb	,x	; E1 00
	cmpb	,y	; 18 E1 00
	sbca	#0x12	; 82 12
	sbca	0x34	; 92 34
	sbca	0x56,x	; A2 56
	sbca	0x78,y	; 18 A2 78
	sbca	0x789A	; B2 78 9A
	sbca	*0x12	; 92 12   forced direct
	sbca	*0x12,x	; A2 12
	sbca	,x	; A2 00
	sbca	,y	; 18 A2 00
	sbcb	#0x12	; C2 12
	sbcb	0x34	; D2 34
	sbcb	0x56,x	; E2 56
	sbcb	0x78,y	; 18 E2 78
	sbcb	0x789A	; F2 78 9A
	sbcb	*0x12	; D2 12   forced direct
	sbcb	*0x12,x	; E2 12
	sbcb	,x	; E2 00
	sbcb	,y	; 18 E2 00
	subd	#0x1234	; 83 12 34
	subd	0x34	; 93 34
	subd	0x56,x	; A3 56
	subd	0x78,y	; 18 A3 78
	subd	0x789A	; B3 78 9A
	subd	*0x12	; 93 12   forced direct
	subd	*0x12,x	; A3 12
	subd	,x	; A3 00
	subd	,y	; 18 A3 00
	addd	#0x1234	; C3 12 34
	addd	0x34	; D3 34
	addd	0x56,x	; E3 56
	addd	0x78,y	; 18 E3 78
	addd	0x789A	; F3 78 9A
	addd	*0x12	; D3 12   forced direct
	addd	*0x12,x	; E3 12
	addd	,x	; E3 00
	addd	,y	; 18 E3 00
	anda	#0x12	; 84 12
	anda	0x34	; 94 34
	anda	0x56,x	; A4 56
	anda	0x78,y	; 18 A4 78
	anda	0x789A	; B4 78 9A
	anda	*0x12	; 94 12   forced direct
	anda	*0x12,x	; A4 12
	anda	,x	; A4 00
	anda	,y	; 18 A4 00
	andb	#0x12	; C4 12
	andb	0x34	; D4 34
	andb	0x56,x	; E4 56
	andb	0x78,y	; 18 E4 78
	andb	0x789A	; F4 78 9A
	andb	*0x12	; D4 12   forced direct
	andb	*0x12,x	; E4 12
	andb	,x	; E4 00
	andb	,y	; 18 E4 00
	bita	#0x12	; 85 12
	bita	0x34	; 95 34
	bita	0x56,x	; A5 56
	bita	0x78,y	; 18 A5 78
	bita	0x789A	; B5 78 9A
	bita	*0x12	; 95 12   forced direct
	bita	*0x12,x	; A5 12
	bita	,x	; A5 00
	bita	,y	; 18 A5 00
	bitb	#0x12	; C5 12
	bitb	0x34	; D5 34
	bitb	0x56,x	; E5 56
	bitb	0x78,y	; 18 E5 78
	bitb	0x789A	; F5 78 9A
	bitb	*0x12	; D5 12   forced direct
	bitb	*0x12,x	; E5 12
	bitb	,x	; E5 00
	bitb	,y	; 18 E5 00
	ldaa	#0x12	; 86 12
	ldaa	0x34	; 96 34
	ldaa	0x56,x	; A6 56
	ldaa	0x78,y	; 18 A6 78
	ldaa	0x789A	; B6 78 9A
	ldaa	*0x12	; 96 12   forced direct
	ldaa	*0x12,x	; A6 12
	ldaa	,x	; A6 00
	ldaa	,y	; 18 A6 00
	ldab	#0x12	; C6 12
	ldab	0x34	; D6 34
	ldab	0x56,x	; E6 56
	ldab	0x78,y	; 18 E6 78
	ldab	0x789A	; F6 78 9A
	ldab	*0x12	; D6 12   forced direct
	ldab	*0x12,x	; E6 12
	ldab	,x	; E6 00
	ldab	,y	; 18 E6 00
	staa	0x34	; 97 34
	staa	0x56,x	; A7 56
	staa	0x78,y	; 18 A7 78
	staa	0x789A	; B7 78 9A
	staa	*0x12	; 97 12   forced direct
	staa	*0x12,x	; A7 12
	staa	,x	; A7 00
	staa	,y	; 18 A7 00
	stab	0x34	; D7 34
	stab	0x56,x	; E7 56
	stab	0x78,y	; 18 E7 78
	stab	0x789A	; F7 78 9A
	stab	*0x12	; D7 12   forced direct
	stab	*0x12,x	; E7 12
	stab	,x	; E7 00
	stab	,y	; 18 E7 00
	eora	#0x12	; 88 12
	eora	0x34	; 98 34
	eora	0x56,x	; A8 56
	eora	0x78,y	; 18 A8 78
	eora	0x789A	; B8 78 9A
	eora	*0x12	; 98 12   forced direct
	eora	*0x12,x	; A8 12
	eora	,x	; A8 00
	eora	,y	; 18 A8 00
	eorb	#0x12	; C8 12
	eorb	0x34	; D8 34
	eorb	0x56,x	; E8 56
	eorb	0x78,y	; 18 E8 78
	eorb	0x789A	; F8 78 9A
	eorb	*0x12	; D8 12   forced direct
	eorb	*0x12,x	; E8 12
	eorb	,x	; E8 00
	eorb	,y	; 18 E8 00
	adca	#0x12	; 89 12
	adca	0x34	; 99 34
	adca	0x56,x	; A9 56
	adca	0x78,y	; 18 A9 78
	adca	0x789A	; B9 78 9A
	adca	*0x12	; 99 12   forced direct
	adca	*0x12,x	; A9 12
	adca	,x	; A9 00
	adca	,y	; 18 A9 00
	adcb	#0x12	; C9 12
	adcb	0x34	; D9 34
	adcb	0x56,x	; E9 56
	adcb	0x78,y	; 18 E9 78
	adcb	0x789A	; F9 78 9A
	adcb	*0x12	; D9 12   forced direct
	adcb	*0x12,x	; E9 12
	adcb	,x	; E9 00
	adcb	,y	; 18 E9 00
	oraa	#0x12	; 8A 12
	oraa	0x34	; 9A 34
	oraa	0x56,x	; AA 56
	oraa	0x78,y	; 18 AA 78
	oraa	0x789A	; BA 78 9A
	oraa	*0x12	; 9A 12   forced direct
	oraa	*0x12,x	; AA 12
	oraa	,x	; AA 00
	oraa	,y	; 18 AA 00
	orab	#0x12	; CA 12
	orab	0x34	; DA 34
	orab	0x56,x	; EA 56
	orab	0x78,y	; 18 EA 78
	orab	0x789A	; FA 78 9A
	orab	*0x12	; DA 12   forced direct
	orab	*0x12,x	; EA 12
	orab	,x	; EA 00
	orab	,y	; 18 EA 00
	adda	#0x12	; 8B 12
	adda	0x34	; 9B 34
	adda	0x56,x	; AB 56
	adda	0x78,y	; 18 AB 78
	adda	0x789A	; BB 78 9A
	adda	*0x12	; 9B 12   forced direct
	adda	*0x12,x	; AB 12
	adda	,x	; AB 00
	adda	,y	; 18 AB 00
	addb	#0x12	; CB 12
	addb	0x34	; DB 34
	addb	0x56,x	; EB 56
	addb	0x78,y	; 18 EB 78
	addb	0x789A	; FB 78 9A
	addb	*0x12	; DB 12   forced direct
	addb	*0x12,x	; EB 12
	addb	,x	; EB 00
	addb	,y	; 18 EB 00
; The register before the operand of an accumulator row.
	ldaa b #1	; C6 01
	ldab a 0x20	; 96 20
	staa b 3,y	; 18 E7 03
	suba d #0x1234	; 83 12 34
	adda d 0x20,x	; E3 20
	subd d 0x1234	; B3 12 34
; Accumulator as the first operand: A, B, and D for sub and add.
	sub a	#0x12	; 80 12
	sub a	0x34	; 90 34
	sub a	0x56,x	; A0 56
	sub a	0x78,y	; 18 A0 78
	sub a	0x789A	; B0 78 9A
	sub b	#0x12	; C0 12
	sub b	0x34	; D0 34
	sub b	0x56,x	; E0 56
	sub b	0x78,y	; 18 E0 78
	sub b	0x789A	; F0 78 9A
	cmp a	#0x12	; 81 12
	cmp a	0x34	; 91 34
	cmp a	0x56,x	; A1 56
	cmp a	0x78,y	; 18 A1 78
	cmp a	0x789A	; B1 78 9A
	cmp b	#0x12	; C1 12
	cmp b	0x34	; D1 34
	cmp b	0x56,x	; E1 56
	cmp b	0x78,y	; 18 E1 78
	cmp b	0x789A	; F1 78 9A
	sbc a	#0x12	; 82 12
	sbc a	0x34	; 92 34
	sbc a	0x56,x	; A2 56
	sbc a	0x78,y	; 18 A2 78
	sbc a	0x789A	; B2 78 9A
	sbc b	#0x12	; C2 12
	sbc b	0x34	; D2 34
	sbc b	0x56,x	; E2 56
	sbc b	0x78,y	; 18 E2 78
	sbc b	0x789A	; F2 78 9A
	and a	#0x12	; 84 12
	and a	0x34	; 94 34
	and a	0x56,x	; A4 56
	and a	0x78,y	; 18 A4 78
	and a	0x789A	; B4 78 9A
	and b	#0x12	; C4 12
	and b	0x34	; D4 34
	and b	0x56,x	; E4 56
	and b	0x78,y	; 18 E4 78
	and b	0x789A	; F4 78 9A
	bit a	#0x12	; 85 12
	bit a	0x34	; 95 34
	bit a	0x56,x	; A5 56
	bit a	0x78,y	; 18 A5 78
	bit a	0x789A	; B5 78 9A
	bit b	#0x12	; C5 12
	bit b	0x34	; D5 34
	bit b	0x56,x	; E5 56
	bit b	0x78,y	; 18 E5 78
	bit b	0x789A	; F5 78 9A
	lda a	#0x12	; 86 12
	lda a	0x34	; 96 34
	lda a	0x56,x	; A6 56
	lda a	0x78,y	; 18 A6 78
	lda a	0x789A	; B6 78 9A
	lda b	#0x12	; C6 12
	lda b	0x34	; D6 34
	lda b	0x56,x	; E6 56
	lda b	0x78,y	; 18 E6 78
	lda b	0x789A	; F6 78 9A
	sta a	0x34	; 97 34
	sta a	0x56,x	; A7 56
	sta a	0x78,y	; 18 A7 78
	sta a	0x789A	; B7 78 9A
	sta b	0x34	; D7 34
	sta b	0x56,x	; E7 56
	sta b	0x78,y	; 18 E7 78
	sta b	0x789A	; F7 78 9A
	eor a	#0x12	; 88 12
	eor a	0x34	; 98 34
	eor a	0x56,x	; A8 56
	eor a	0x78,y	; 18 A8 78
	eor a	0x789A	; B8 78 9A
	eor b	#0x12	; C8 12
	eor b	0x34	; D8 34
	eor b	0x56,x	; E8 56
	eor b	0x78,y	; 18 E8 78
	eor b	0x789A	; F8 78 9A
	adc a	#0x12	; 89 12
	adc a	0x34	; 99 34
	adc a	0x56,x	; A9 56
	adc a	0x78,y	; 18 A9 78
	adc a	0x789A	; B9 78 9A
	adc b	#0x12	; C9 12
	adc b	0x34	; D9 34
	adc b	0x56,x	; E9 56
	adc b	0x78,y	; 18 E9 78
	adc b	0x789A	; F9 78 9A
	ora a	#0x12	; 8A 12
	ora a	0x34	; 9A 34
	ora a	0x56,x	; AA 56
	ora a	0x78,y	; 18 AA 78
	ora a	0x789A	; BA 78 9A
	ora b	#0x12	; CA 12
	ora b	0x34	; DA 34
	ora b	0x56,x	; EA 56
	ora b	0x78,y	; 18 EA 78
	ora b	0x789A	; FA 78 9A
	add a	#0x12	; 8B 12
	add a	0x34	; 9B 34
	add a	0x56,x	; AB 56
	add a	0x78,y	; 18 AB 78
	add a	0x789A	; BB 78 9A
	add b	#0x12	; CB 12
	add b	0x34	; DB 34
	add b	0x56,x	; EB 56
	add b	0x78,y	; 18 EB 78
	add b	0x789A	; FB 78 9A
	sub d	#0x1234	; 83 12 34
	sub d	0x34	; 93 34
	sub d	0x56,x	; A3 56
	sub d	0x78,y	; 18 A3 78
	sub d	0x789A	; B3 78 9A
	add d	#0x1234	; C3 12 34
	add d	0x34	; D3 34
	add d	0x56,x	; E3 56
	add d	0x78,y	; 18 E3 78
	add d	0x789A	; F3 78 9A
; Immediates and offsets at their limits: 0, the maximum, and negative (masked).
	ldaa	#0	; 86 00
	ldaa	#255	; 86 FF
	ldaa	#-1	; 86 FF
	ldaa	#-128	; 86 80
	ldd	#0	; CC 00 00
	ldd	#0xFFFF	; CC FF FF
	ldd	#-1	; CC FF FF
	ldx	#-32768	; CE 80 00
	ldaa	0,x	; A6 00
	ldaa	255,x	; A6 FF
	ldaa	255,y	; 18 A6 FF
	ldaa	0xFF	; 96 FF
	ldaa	0x100	; B6 01 00
	ldaa	0	; 96 00
	ldaa	0xFFFF	; B6 FF FF
; 16-bit operands: immediate, direct, indexed by X and Y, extended; jsr, sts and std have
; no immediate.
	jsr	0x34	; 9D 34
	jsr	0x56,x	; AD 56
	jsr	0x78,y	; 18 AD 78
	jsr	0x789A	; BD 78 9A
	lds	#0x1234	; 8E 12 34
	lds	0x34	; 9E 34
	lds	0x56,x	; AE 56
	lds	0x78,y	; 18 AE 78
	lds	0x789A	; BE 78 9A
	sts	0x34	; 9F 34
	sts	0x56,x	; AF 56
	sts	0x78,y	; 18 AF 78
	sts	0x789A	; BF 78 9A
	ldd	#0x1234	; CC 12 34
	ldd	0x34	; DC 34
	ldd	0x56,x	; EC 56
	ldd	0x78,y	; 18 EC 78
	ldd	0x789A	; FC 78 9A
	std	0x34	; DD 34
	std	0x56,x	; ED 56
	std	0x78,y	; 18 ED 78
	std	0x789A	; FD 78 9A
; jmp: indexed by X and Y, extended; a direct address takes the extended form.
	jmp	0x56,x	; 6E 56
	jmp	0x78,y	; 18 6E 78
	jmp	0x789A	; 7E 78 9A
	jmp	0x34	; 7E 00 34
	jmp	,y	; 18 6E 00
; Index-register words: cpx ldx stx (indexed by Y through 0xCD), cpy ldy sty (0x18, indexed
; by X through 0x1A), cpd (0x1A, indexed by Y through 0xCD).
	cpx	#0x1234	; 8C 12 34
	cpx	0x34	; 9C 34
	cpx	0x56,x	; AC 56
	cpx	0x78,y	; CD AC 78
	cpx	0x789A	; BC 78 9A
	cpx	,x	; AC 00
	cpx	,y	; CD AC 00
	cmpx	#0x1234	; 8C 12 34
	cmpx	0x34	; 9C 34
	cmpx	0x56,x	; AC 56
	cmpx	0x78,y	; CD AC 78
	cmpx	0x789A	; BC 78 9A
	cmpx	,x	; AC 00
	cmpx	,y	; CD AC 00
	ldx	#0x1234	; CE 12 34
	ldx	0x34	; DE 34
	ldx	0x56,x	; EE 56
	ldx	0x78,y	; CD EE 78
	ldx	0x789A	; FE 78 9A
	ldx	,x	; EE 00
	ldx	,y	; CD EE 00
	stx	0x34	; DF 34
	stx	0x56,x	; EF 56
	stx	0x78,y	; CD EF 78
	stx	0x789A	; FF 78 9A
	stx	,x	; EF 00
	stx	,y	; CD EF 00
	cpy	#0x1234	; 18 8C 12 34
	cpy	0x34	; 18 9C 34
	cpy	0x56,x	; 1A AC 56
	cpy	0x78,y	; 18 AC 78
	cpy	0x789A	; 18 BC 78 9A
	cpy	,x	; 1A AC 00
	cpy	,y	; 18 AC 00
	cmpy	#0x1234	; 18 8C 12 34
	cmpy	0x34	; 18 9C 34
	cmpy	0x56,x	; 1A AC 56
	cmpy	0x78,y	; 18 AC 78
	cmpy	0x789A	; 18 BC 78 9A
	cmpy	,x	; 1A AC 00
	cmpy	,y	; 18 AC 00
	ldy	#0x1234	; 18 CE 12 34
	ldy	0x34	; 18 DE 34
	ldy	0x56,x	; 1A EE 56
	ldy	0x78,y	; 18 EE 78
	ldy	0x789A	; 18 FE 78 9A
	ldy	,x	; 1A EE 00
	ldy	,y	; 18 EE 00
	sty	0x34	; 18 DF 34
	sty	0x56,x	; 1A EF 56
	sty	0x78,y	; 18 EF 78
	sty	0x789A	; 18 FF 78 9A
	sty	,x	; 1A EF 00
	sty	,y	; 18 EF 00
	cpd	#0x1234	; 1A 83 12 34
	cpd	0x34	; 1A 93 34
	cpd	0x56,x	; 1A A3 56
	cpd	0x78,y	; CD A3 78
	cpd	0x789A	; 1A B3 78 9A
	cpd	,x	; 1A A3 00
	cpd	,y	; CD A3 00
	cmpd	#0x1234	; 1A 83 12 34
	cmpd	0x34	; 1A 93 34
	cmpd	0x56,x	; 1A A3 56
	cmpd	0x78,y	; CD A3 78
	cmpd	0x789A	; 1A B3 78 9A
	cmpd	,x	; 1A A3 00
	cmpd	,y	; CD A3 00
; Bit set and clear: direct, indexed by X and Y; masks 0 and 0xFF.
	bset	0x10,#0x80	; 14 10 80
	bset	0xFF,#0	; 14 FF 00
	bset	*0x20,#0xFF	; 14 20 FF
	bset	3,x,#1	; 1C 03 01
	bset	255,y,#0x55	; 18 1C FF 55
	bset	,x,#2	; 1C 00 02
	bset	,y,#4	; 18 1C 00 04
	bclr	0x10,#0x80	; 15 10 80
	bclr	0xFF,#0	; 15 FF 00
	bclr	*0x20,#0xFF	; 15 20 FF
	bclr	3,x,#1	; 1D 03 01
	bclr	255,y,#0x55	; 18 1D FF 55
	bclr	,x,#2	; 1D 00 02
	bclr	,y,#4	; 18 1D 00 04
; Bit test and branch: direct, indexed by X and Y, forward and backward.
t1:	brset	0x10,#0x81,t1	; 12 10 81 FC   to itself
	brset	0x10,#0x0F,u1	; 12 10 0F 01
	nop	; 01
u1:	brset	0x10,#1,.+4	; 12 10 01 00   to the next line
y1:
t2:	brset	3,x,#0x81,t2	; 1E 03 81 FC   to itself
	brset	3,x,#0x0F,u2	; 1E 03 0F 01
	nop	; 01
u2:	brset	3,x,#1,.+4	; 1E 03 01 00   to the next line
y2:
t3:	brset	4,y,#0x81,t3	; 18 1E 04 81 FB   to itself
	brset	4,y,#0x0F,u3	; 18 1E 04 0F 01
	nop	; 01
u3:	brset	4,y,#1,.+5	; 18 1E 04 01 00   to the next line
y3:
t4:	brclr	0x10,#0x81,t4	; 13 10 81 FC   to itself
	brclr	0x10,#0x0F,u4	; 13 10 0F 01
	nop	; 01
u4:	brclr	0x10,#1,.+4	; 13 10 01 00   to the next line
y4:
t5:	brclr	3,x,#0x81,t5	; 1F 03 81 FC   to itself
	brclr	3,x,#0x0F,u5	; 1F 03 0F 01
	nop	; 01
u5:	brclr	3,x,#1,.+4	; 1F 03 01 00   to the next line
y5:
t6:	brclr	4,y,#0x81,t6	; 18 1F 04 81 FB   to itself
	brclr	4,y,#0x0F,u6	; 18 1F 04 0F 01
	nop	; 01
u6:	brclr	4,y,#1,.+5	; 18 1F 04 01 00   to the next line
y6:
; Relative branches: to itself, forward, backward, and to the next line.
b0:	bra	b0	; 20 FE   to itself
	bra	f0	; 20 01
	nop	; 01
f0:	bra	b0	; 20 F9
	bra	.+2	; 20 00   to the next line
x0:
b1:	brn	b1	; 21 FE   to itself
	brn	f1	; 21 01
	nop	; 01
f1:	brn	b1	; 21 F9
	brn	.+2	; 21 00   to the next line
x1:
b2:	bhi	b2	; 22 FE   to itself
	bhi	f2	; 22 01
	nop	; 01
f2:	bhi	b2	; 22 F9
	bhi	.+2	; 22 00   to the next line
x2:
b3:	bls	b3	; 23 FE   to itself
	bls	f3	; 23 01
	nop	; 01
f3:	bls	b3	; 23 F9
	bls	.+2	; 23 00   to the next line
x3:
b4:	bcc	b4	; 24 FE   to itself
	bcc	f4	; 24 01
	nop	; 01
f4:	bcc	b4	; 24 F9
	bcc	.+2	; 24 00   to the next line
x4:
b5:	bhs	b5	; 24 FE   to itself
	bhs	f5	; 24 01
	nop	; 01
f5:	bhs	b5	; 24 F9
	bhs	.+2	; 24 00   to the next line
x5:
b6:	bcs	b6	; 25 FE   to itself
	bcs	f6	; 25 01
	nop	; 01
f6:	bcs	b6	; 25 F9
	bcs	.+2	; 25 00   to the next line
x6:
b7:	blo	b7	; 25 FE   to itself
	blo	f7	; 25 01
	nop	; 01
f7:	blo	b7	; 25 F9
	blo	.+2	; 25 00   to the next line
x7:
b8:	bne	b8	; 26 FE   to itself
	bne	f8	; 26 01
	nop	; 01
f8:	bne	b8	; 26 F9
	bne	.+2	; 26 00   to the next line
x8:
b9:	beq	b9	; 27 FE   to itself
	beq	f9	; 27 01
	nop	; 01
f9:	beq	b9	; 27 F9
	beq	.+2	; 27 00   to the next line
x9:
b10:	bvc	b10	; 28 FE   to itself
	bvc	f10	; 28 01
	nop	; 01
f10:	bvc	b10	; 28 F9
	bvc	.+2	; 28 00   to the next line
x10:
b11:	bvs	b11	; 29 FE   to itself
	bvs	f11	; 29 01
	nop	; 01
f11:	bvs	b11	; 29 F9
	bvs	.+2	; 29 00   to the next line
x11:
b12:	bpl	b12	; 2A FE   to itself
	bpl	f12	; 2A 01
	nop	; 01
f12:	bpl	b12	; 2A F9
	bpl	.+2	; 2A 00   to the next line
x12:
b13:	bmi	b13	; 2B FE   to itself
	bmi	f13	; 2B 01
	nop	; 01
f13:	bmi	b13	; 2B F9
	bmi	.+2	; 2B 00   to the next line
x13:
b14:	bge	b14	; 2C FE   to itself
	bge	f14	; 2C 01
	nop	; 01
f14:	bge	b14	; 2C F9
	bge	.+2	; 2C 00   to the next line
x14:
b15:	blt	b15	; 2D FE   to itself
	blt	f15	; 2D 01
	nop	; 01
f15:	blt	b15	; 2D F9
	blt	.+2	; 2D 00   to the next line
x15:
b16:	bgt	b16	; 2E FE   to itself
	bgt	f16	; 2E 01
	nop	; 01
f16:	bgt	b16	; 2E F9
	bgt	.+2	; 2E 00   to the next line
x16:
b17:	ble	b17	; 2F FE   to itself
	ble	f17	; 2F 01
	nop	; 01
f17:	ble	b17	; 2F F9
	ble	.+2	; 2F 00   to the next line
x17:
b18:	bsr	b18	; 8D FE   to itself
	bsr	f18	; 8D 01
	nop	; 01
f18:	bsr	b18	; 8D F9
	bsr	.+2	; 8D 00   to the next line
x18:
; Both ends of the range: -128 and +127.
l0:	.blkb	126
	bra	l0	; 20 80   -128
	bra	h0	; 20 7F   +127
	.blkb	127
h0:
l1:	.blkb	126
	brn	l1	; 21 80   -128
	brn	h1	; 21 7F   +127
	.blkb	127
h1:
l2:	.blkb	126
	bhi	l2	; 22 80   -128
	bhi	h2	; 22 7F   +127
	.blkb	127
h2:
l3:	.blkb	126
	bls	l3	; 23 80   -128
	bls	h3	; 23 7F   +127
	.blkb	127
h3:
l4:	.blkb	126
	bcc	l4	; 24 80   -128
	bcc	h4	; 24 7F   +127
	.blkb	127
h4:
l5:	.blkb	126
	bhs	l5	; 24 80   -128
	bhs	h5	; 24 7F   +127
	.blkb	127
h5:
l6:	.blkb	126
	bcs	l6	; 25 80   -128
	bcs	h6	; 25 7F   +127
	.blkb	127
h6:
l7:	.blkb	126
	blo	l7	; 25 80   -128
	blo	h7	; 25 7F   +127
	.blkb	127
h7:
l8:	.blkb	126
	bne	l8	; 26 80   -128
	bne	h8	; 26 7F   +127
	.blkb	127
h8:
l9:	.blkb	126
	beq	l9	; 27 80   -128
	beq	h9	; 27 7F   +127
	.blkb	127
h9:
l10:	.blkb	126
	bvc	l10	; 28 80   -128
	bvc	h10	; 28 7F   +127
	.blkb	127
h10:
l11:	.blkb	126
	bvs	l11	; 29 80   -128
	bvs	h11	; 29 7F   +127
	.blkb	127
h11:
l12:	.blkb	126
	bpl	l12	; 2A 80   -128
	bpl	h12	; 2A 7F   +127
	.blkb	127
h12:
l13:	.blkb	126
	bmi	l13	; 2B 80   -128
	bmi	h13	; 2B 7F   +127
	.blkb	127
h13:
l14:	.blkb	126
	bge	l14	; 2C 80   -128
	bge	h14	; 2C 7F   +127
	.blkb	127
h14:
l15:	.blkb	126
	blt	l15	; 2D 80   -128
	blt	h15	; 2D 7F   +127
	.blkb	127
h15:
l16:	.blkb	126
	bgt	l16	; 2E 80   -128
	bgt	h16	; 2E 7F   +127
	.blkb	127
h16:
l17:	.blkb	126
	ble	l17	; 2F 80   -128
	ble	h17	; 2F 7F   +127
	.blkb	127
h17:
l18:	.blkb	126
	bsr	l18	; 8D 80   -128
	bsr	h18	; 8D 7F   +127
	.blkb	127
h18:
m0:	.blkb	124
	brset	0x10,#1,m0	; 12 10 01 80   -128
	brset	0x10,#1,n0	; 12 10 01 7F   +127
	.blkb	127
n0:
m1:	.blkb	124
	brclr	3,x,#1,m1	; 1F 03 01 80   -128
	brclr	3,x,#1,n1	; 1F 03 01 7F   +127
	.blkb	127
n1:
m2:	.blkb	123
	brset	4,y,#1,m2	; 18 1E 04 01 80   -128
	brset	4,y,#1,n2	; 18 1E 04 01 7F   +127
	.blkb	127
n2:
m3:	.blkb	123
	brclr	5,y,#1,m3	; 18 1F 05 01 80   -128
	brclr	5,y,#1,n3	; 18 1F 05 01 7F   +127
	.blkb	127
n3:
