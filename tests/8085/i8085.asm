; Expected bytes: asm80 1.11 (-m I8080, which takes RIM and SIM) assembling the same instructions; the pair aliases by hand.
; Every documented 8085 row in every operand form, in the default mode: 246 opcodes.
; One byte.
	nop	; 00
	rlc	; 07
	rrc	; 0F
	ral	; 17
	rar	; 1F
	daa	; 27
	cma	; 2F
	stc	; 37
	cmc	; 3F
	hlt	; 76
	xthl	; E3
	sphl	; F9
	pchl	; E9
	xchg	; EB
	ret	; C9
	rc	; D8
	rnc	; D0
	rz	; C8
	rnz	; C0
	rp	; F0
	rm	; F8
	rpe	; E8
	rpo	; E0
	ei	; FB
	di	; F3
	rim	; 20
	sim	; 30
; rst 0-7.
	rst	0	; C7
	rst	1	; CF
	rst	2	; D7
	rst	3	; DF
	rst	4	; E7
	rst	5	; EF
	rst	6	; F7
	rst	7	; FF
; Opcode and byte: at 0, 0x12, 255 and -1.
	in	0	; DB 00
	in	0x12	; DB 12
	in	255	; DB FF
	in	-1	; DB FF
	out	0	; D3 00
	out	0x12	; D3 12
	out	255	; D3 FF
	out	-1	; D3 FF
	adi	0	; C6 00
	adi	0x12	; C6 12
	adi	255	; C6 FF
	adi	-1	; C6 FF
	aci	0	; CE 00
	aci	0x12	; CE 12
	aci	255	; CE FF
	aci	-1	; CE FF
	sui	0	; D6 00
	sui	0x12	; D6 12
	sui	255	; D6 FF
	sui	-1	; D6 FF
	sbi	0	; DE 00
	sbi	0x12	; DE 12
	sbi	255	; DE FF
	sbi	-1	; DE FF
	ani	0	; E6 00
	ani	0x12	; E6 12
	ani	255	; E6 FF
	ani	-1	; E6 FF
	xri	0	; EE 00
	xri	0x12	; EE 12
	xri	255	; EE FF
	xri	-1	; EE FF
	ori	0	; F6 00
	ori	0x12	; F6 12
	ori	255	; F6 FF
	ori	-1	; F6 FF
	cpi	0	; FE 00
	cpi	0x12	; FE 12
	cpi	255	; FE FF
	cpi	-1	; FE FF
; The ALU group with every register.
	add	b	; 80
	add	c	; 81
	add	d	; 82
	add	e	; 83
	add	h	; 84
	add	l	; 85
	add	m	; 86
	add	a	; 87
	adc	b	; 88
	adc	c	; 89
	adc	d	; 8A
	adc	e	; 8B
	adc	h	; 8C
	adc	l	; 8D
	adc	m	; 8E
	adc	a	; 8F
	sub	b	; 90
	sub	c	; 91
	sub	d	; 92
	sub	e	; 93
	sub	h	; 94
	sub	l	; 95
	sub	m	; 96
	sub	a	; 97
	sbb	b	; 98
	sbb	c	; 99
	sbb	d	; 9A
	sbb	e	; 9B
	sbb	h	; 9C
	sbb	l	; 9D
	sbb	m	; 9E
	sbb	a	; 9F
	ana	b	; A0
	ana	c	; A1
	ana	d	; A2
	ana	e	; A3
	ana	h	; A4
	ana	l	; A5
	ana	m	; A6
	ana	a	; A7
	xra	b	; A8
	xra	c	; A9
	xra	d	; AA
	xra	e	; AB
	xra	h	; AC
	xra	l	; AD
	xra	m	; AE
	xra	a	; AF
	ora	b	; B0
	ora	c	; B1
	ora	d	; B2
	ora	e	; B3
	ora	h	; B4
	ora	l	; B5
	ora	m	; B6
	ora	a	; B7
	cmp	b	; B8
	cmp	c	; B9
	cmp	d	; BA
	cmp	e	; BB
	cmp	h	; BC
	cmp	l	; BD
	cmp	m	; BE
	cmp	a	; BF
; Opcode and word, low byte first: 0, 0x1234, 0xFFFF.
	sta	0	; 32 00 00
	sta	0x1234	; 32 34 12
	sta	0xFFFF	; 32 FF FF
	lda	0	; 3A 00 00
	lda	0x1234	; 3A 34 12
	lda	0xFFFF	; 3A FF FF
	shld	0	; 22 00 00
	shld	0x1234	; 22 34 12
	shld	0xFFFF	; 22 FF FF
	lhld	0	; 2A 00 00
	lhld	0x1234	; 2A 34 12
	lhld	0xFFFF	; 2A FF FF
	jmp	0	; C3 00 00
	jmp	0x1234	; C3 34 12
	jmp	0xFFFF	; C3 FF FF
	jc	0	; DA 00 00
	jc	0x1234	; DA 34 12
	jc	0xFFFF	; DA FF FF
	jnc	0	; D2 00 00
	jnc	0x1234	; D2 34 12
	jnc	0xFFFF	; D2 FF FF
	jz	0	; CA 00 00
	jz	0x1234	; CA 34 12
	jz	0xFFFF	; CA FF FF
	jnz	0	; C2 00 00
	jnz	0x1234	; C2 34 12
	jnz	0xFFFF	; C2 FF FF
	jp	0	; F2 00 00
	jp	0x1234	; F2 34 12
	jp	0xFFFF	; F2 FF FF
	jm	0	; FA 00 00
	jm	0x1234	; FA 34 12
	jm	0xFFFF	; FA FF FF
	jpe	0	; EA 00 00
	jpe	0x1234	; EA 34 12
	jpe	0xFFFF	; EA FF FF
	jpo	0	; E2 00 00
	jpo	0x1234	; E2 34 12
	jpo	0xFFFF	; E2 FF FF
	call	0	; CD 00 00
	call	0x1234	; CD 34 12
	call	0xFFFF	; CD FF FF
	cc	0	; DC 00 00
	cc	0x1234	; DC 34 12
	cc	0xFFFF	; DC FF FF
	cnc	0	; D4 00 00
	cnc	0x1234	; D4 34 12
	cnc	0xFFFF	; D4 FF FF
	cz	0	; CC 00 00
	cz	0x1234	; CC 34 12
	cz	0xFFFF	; CC FF FF
	cnz	0	; C4 00 00
	cnz	0x1234	; C4 34 12
	cnz	0xFFFF	; C4 FF FF
	cp	0	; F4 00 00
	cp	0x1234	; F4 34 12
	cp	0xFFFF	; F4 FF FF
	cm	0	; FC 00 00
	cm	0x1234	; FC 34 12
	cm	0xFFFF	; FC FF FF
	cpe	0	; EC 00 00
	cpe	0x1234	; EC 34 12
	cpe	0xFFFF	; EC FF FF
	cpo	0	; E4 00 00
	cpo	0x1234	; E4 34 12
	cpo	0xFFFF	; E4 FF FF
; inr, dcr with every register.
	inr	b	; 04
	inr	c	; 0C
	inr	d	; 14
	inr	e	; 1C
	inr	h	; 24
	inr	l	; 2C
	inr	m	; 34
	inr	a	; 3C
	dcr	b	; 05
	dcr	c	; 0D
	dcr	d	; 15
	dcr	e	; 1D
	dcr	h	; 25
	dcr	l	; 2D
	dcr	m	; 35
	dcr	a	; 3D
; Pairs.
	lxi	b,0x1234	; 01 34 12
	lxi	d,0x1234	; 11 34 12
	lxi	h,0x1234	; 21 34 12
	lxi	sp,0x1234	; 31 34 12
	lxi	b,0	; 01 00 00
	lxi	h,0xFFFF	; 21 FF FF
	ldax	b	; 0A
	ldax	d	; 1A
	stax	b	; 02
	stax	d	; 12
	inx	b	; 03
	inx	d	; 13
	inx	h	; 23
	inx	sp	; 33
	dcx	b	; 0B
	dcx	d	; 1B
	dcx	h	; 2B
	dcx	sp	; 3B
	dad	b	; 09
	dad	d	; 19
	dad	h	; 29
	dad	sp	; 39
	push	b	; C5
	push	d	; D5
	push	h	; E5
	push	psw	; F5
	pop	b	; C1
	pop	d	; D1
	pop	h	; E1
	pop	psw	; F1
; mov with every pair of registers but m,m (hlt).
	mov	b,b	; 40
	mov	b,c	; 41
	mov	b,d	; 42
	mov	b,e	; 43
	mov	b,h	; 44
	mov	b,l	; 45
	mov	b,m	; 46
	mov	b,a	; 47
	mov	c,b	; 48
	mov	c,c	; 49
	mov	c,d	; 4A
	mov	c,e	; 4B
	mov	c,h	; 4C
	mov	c,l	; 4D
	mov	c,m	; 4E
	mov	c,a	; 4F
	mov	d,b	; 50
	mov	d,c	; 51
	mov	d,d	; 52
	mov	d,e	; 53
	mov	d,h	; 54
	mov	d,l	; 55
	mov	d,m	; 56
	mov	d,a	; 57
	mov	e,b	; 58
	mov	e,c	; 59
	mov	e,d	; 5A
	mov	e,e	; 5B
	mov	e,h	; 5C
	mov	e,l	; 5D
	mov	e,m	; 5E
	mov	e,a	; 5F
	mov	h,b	; 60
	mov	h,c	; 61
	mov	h,d	; 62
	mov	h,e	; 63
	mov	h,h	; 64
	mov	h,l	; 65
	mov	h,m	; 66
	mov	h,a	; 67
	mov	l,b	; 68
	mov	l,c	; 69
	mov	l,d	; 6A
	mov	l,e	; 6B
	mov	l,h	; 6C
	mov	l,l	; 6D
	mov	l,m	; 6E
	mov	l,a	; 6F
	mov	m,b	; 70
	mov	m,c	; 71
	mov	m,d	; 72
	mov	m,e	; 73
	mov	m,h	; 74
	mov	m,l	; 75
	mov	m,a	; 77
	mov	a,b	; 78
	mov	a,c	; 79
	mov	a,d	; 7A
	mov	a,e	; 7B
	mov	a,h	; 7C
	mov	a,l	; 7D
	mov	a,m	; 7E
	mov	a,a	; 7F
; mvi with every register: 0, 255, -1, -128.
	mvi	b,0x5A	; 06 5A
	mvi	c,0x5A	; 0E 5A
	mvi	d,0x5A	; 16 5A
	mvi	e,0x5A	; 1E 5A
	mvi	h,0x5A	; 26 5A
	mvi	l,0x5A	; 2E 5A
	mvi	m,0x5A	; 36 5A
	mvi	a,0x5A	; 3E 5A
	mvi	a,0	; 3E 00
	mvi	a,255	; 3E FF
	mvi	a,-1	; 3E FF
	mvi	a,-128	; 3E 80
; The pair names bc de hl and af, by hand: the same codes as b d h and psw.
	lxi	bc,0x1234	; 01 34 12
	lxi	de,0x1234	; 11 34 12
	lxi	hl,0x1234	; 21 34 12
	ldax	bc	; 0A
	stax	de	; 12
	inx	hl	; 23
	dcx	de	; 1B
	dad	hl	; 29
	push	af	; F5
	pop	af	; F1
; Names are matched without case.
	MOV	A,M	; 7E
	Push	PSW	; F5
