; Expected bytes: asm80 1.11 (-m I8008) assembling the same instructions (the '#' forms as their adi/mvi rows); hlt and rst alone by hand; every byte cross-checked with mame (disasm.sh qv8008).
; Every MCS-8 row with every register combination and operand form, written out.
; One byte (hlt is 00, one of the three halt codes; asm80 writes FF).
	hlt	; 00
	nop	; C0
	rlc	; 02
	rrc	; 0A
	ral	; 12
	rar	; 1A
	rnc	; 03
	rnz	; 0B
	rp	; 13
	rpo	; 1B
	rc	; 23
	rz	; 2B
	rm	; 33
	rpe	; 3B
	ret	; 07
; inr, dcr with every register they take (b c d e h l).
	inr	b	; 08
	inr	c	; 10
	inr	d	; 18
	inr	e	; 20
	inr	h	; 28
	inr	l	; 30
	dcr	b	; 09
	dcr	c	; 11
	dcr	d	; 19
	dcr	e	; 21
	dcr	h	; 29
	dcr	l	; 31
; Opcode and byte: at 0, 0x12, 255 and -1.
	adi	0	; 04 00
	adi	0x12	; 04 12
	adi	255	; 04 FF
	adi	-1	; 04 FF
	aci	0	; 0C 00
	aci	0x12	; 0C 12
	aci	255	; 0C FF
	aci	-1	; 0C FF
	sui	0	; 14 00
	sui	0x12	; 14 12
	sui	255	; 14 FF
	sui	-1	; 14 FF
	sbi	0	; 1C 00
	sbi	0x12	; 1C 12
	sbi	255	; 1C FF
	sbi	-1	; 1C FF
	ani	0	; 24 00
	ani	0x12	; 24 12
	ani	255	; 24 FF
	ani	-1	; 24 FF
	xri	0	; 2C 00
	xri	0x12	; 2C 12
	xri	255	; 2C FF
	xri	-1	; 2C FF
	ori	0	; 34 00
	ori	0x12	; 34 12
	ori	255	; 34 FF
	ori	-1	; 34 FF
	cpi	0	; 3C 00
	cpi	0x12	; 3C 12
	cpi	255	; 3C FF
	cpi	-1	; 3C FF
; rst: without an operand (rst 0, by hand) and 0-7.
	rst	; 05
	rst	0	; 05
	rst	1	; 0D
	rst	2	; 15
	rst	3	; 1D
	rst	4	; 25
	rst	5	; 2D
	rst	6	; 35
	rst	7	; 3D
; mvi with every register, and the byte at its limits.
	mvi	a,0x5A	; 06 5A
	mvi	b,0x5A	; 0E 5A
	mvi	c,0x5A	; 16 5A
	mvi	d,0x5A	; 1E 5A
	mvi	e,0x5A	; 26 5A
	mvi	h,0x5A	; 2E 5A
	mvi	l,0x5A	; 36 5A
	mvi	m,0x5A	; 3E 5A
	mvi	b,0	; 0E 00
	mvi	b,255	; 0E FF
	mvi	b,-1	; 0E FF
	mvi	b,-128	; 0E 80
; Opcode and word, low byte first.
	jmp	0x1234	; 44 34 12
	jnc	0x1234	; 40 34 12
	jnz	0x1234	; 48 34 12
	jp	0x1234	; 50 34 12
	jpo	0x1234	; 58 34 12
	jc	0x1234	; 60 34 12
	jz	0x1234	; 68 34 12
	jm	0x1234	; 70 34 12
	jpe	0x1234	; 78 34 12
	call	0x1234	; 46 34 12
	cnc	0x1234	; 42 34 12
	cnz	0x1234	; 4A 34 12
	cp	0x1234	; 52 34 12
	cpo	0x1234	; 5A 34 12
	cc	0x1234	; 62 34 12
	cz	0x1234	; 6A 34 12
	cm	0x1234	; 72 34 12
	cpe	0x1234	; 7A 34 12
	jmp	0	; 44 00 00
	jmp	0xFFFF	; 44 FF FF
	call	0	; 46 00 00
	call	0xFFFF	; 46 FF FF
; in with every port 0-7, out with every port 8-31.
	in	0	; 41
	in	1	; 43
	in	2	; 45
	in	3	; 47
	in	4	; 49
	in	5	; 4B
	in	6	; 4D
	in	7	; 4F
	out	8	; 51
	out	9	; 53
	out	10	; 55
	out	11	; 57
	out	12	; 59
	out	13	; 5B
	out	14	; 5D
	out	15	; 5F
	out	16	; 61
	out	17	; 63
	out	18	; 65
	out	19	; 67
	out	20	; 69
	out	21	; 6B
	out	22	; 6D
	out	23	; 6F
	out	24	; 71
	out	25	; 73
	out	26	; 75
	out	27	; 77
	out	28	; 79
	out	29	; 7B
	out	30	; 7D
	out	31	; 7F
; The ALU group with every register, and with '#' (asm80: the adi ... cpi row).
	add	a	; 80
	add	b	; 81
	add	c	; 82
	add	d	; 83
	add	e	; 84
	add	h	; 85
	add	l	; 86
	add	m	; 87
	adc	a	; 88
	adc	b	; 89
	adc	c	; 8A
	adc	d	; 8B
	adc	e	; 8C
	adc	h	; 8D
	adc	l	; 8E
	adc	m	; 8F
	sub	a	; 90
	sub	b	; 91
	sub	c	; 92
	sub	d	; 93
	sub	e	; 94
	sub	h	; 95
	sub	l	; 96
	sub	m	; 97
	sbb	a	; 98
	sbb	b	; 99
	sbb	c	; 9A
	sbb	d	; 9B
	sbb	e	; 9C
	sbb	h	; 9D
	sbb	l	; 9E
	sbb	m	; 9F
	ana	a	; A0
	ana	b	; A1
	ana	c	; A2
	ana	d	; A3
	ana	e	; A4
	ana	h	; A5
	ana	l	; A6
	ana	m	; A7
	xra	a	; A8
	xra	b	; A9
	xra	c	; AA
	xra	d	; AB
	xra	e	; AC
	xra	h	; AD
	xra	l	; AE
	xra	m	; AF
	ora	a	; B0
	ora	b	; B1
	ora	c	; B2
	ora	d	; B3
	ora	e	; B4
	ora	h	; B5
	ora	l	; B6
	ora	m	; B7
	cmp	a	; B8
	cmp	b	; B9
	cmp	c	; BA
	cmp	d	; BB
	cmp	e	; BC
	cmp	h	; BD
	cmp	l	; BE
	cmp	m	; BF
	add	#0	; 04 00
	add	#0x12	; 04 12
	add	#255	; 04 FF
	add	#-1	; 04 FF
	adc	#0	; 0C 00
	adc	#0x12	; 0C 12
	adc	#255	; 0C FF
	adc	#-1	; 0C FF
	sub	#0	; 14 00
	sub	#0x12	; 14 12
	sub	#255	; 14 FF
	sub	#-1	; 14 FF
	sbb	#0	; 1C 00
	sbb	#0x12	; 1C 12
	sbb	#255	; 1C FF
	sbb	#-1	; 1C FF
	ana	#0	; 24 00
	ana	#0x12	; 24 12
	ana	#255	; 24 FF
	ana	#-1	; 24 FF
	xra	#0	; 2C 00
	xra	#0x12	; 2C 12
	xra	#255	; 2C FF
	xra	#-1	; 2C FF
	ora	#0	; 34 00
	ora	#0x12	; 34 12
	ora	#255	; 34 FF
	ora	#-1	; 34 FF
	cmp	#0	; 3C 00
	cmp	#0x12	; 3C 12
	cmp	#255	; 3C FF
	cmp	#-1	; 3C FF
; mov with every pair of registers but m,m, and mov r,# (asm80: mvi r).
	mov	a,a	; C0
	mov	a,b	; C1
	mov	a,c	; C2
	mov	a,d	; C3
	mov	a,e	; C4
	mov	a,h	; C5
	mov	a,l	; C6
	mov	a,m	; C7
	mov	b,a	; C8
	mov	b,b	; C9
	mov	b,c	; CA
	mov	b,d	; CB
	mov	b,e	; CC
	mov	b,h	; CD
	mov	b,l	; CE
	mov	b,m	; CF
	mov	c,a	; D0
	mov	c,b	; D1
	mov	c,c	; D2
	mov	c,d	; D3
	mov	c,e	; D4
	mov	c,h	; D5
	mov	c,l	; D6
	mov	c,m	; D7
	mov	d,a	; D8
	mov	d,b	; D9
	mov	d,c	; DA
	mov	d,d	; DB
	mov	d,e	; DC
	mov	d,h	; DD
	mov	d,l	; DE
	mov	d,m	; DF
	mov	e,a	; E0
	mov	e,b	; E1
	mov	e,c	; E2
	mov	e,d	; E3
	mov	e,e	; E4
	mov	e,h	; E5
	mov	e,l	; E6
	mov	e,m	; E7
	mov	h,a	; E8
	mov	h,b	; E9
	mov	h,c	; EA
	mov	h,d	; EB
	mov	h,e	; EC
	mov	h,h	; ED
	mov	h,l	; EE
	mov	h,m	; EF
	mov	l,a	; F0
	mov	l,b	; F1
	mov	l,c	; F2
	mov	l,d	; F3
	mov	l,e	; F4
	mov	l,h	; F5
	mov	l,l	; F6
	mov	l,m	; F7
	mov	m,a	; F8
	mov	m,b	; F9
	mov	m,c	; FA
	mov	m,d	; FB
	mov	m,e	; FC
	mov	m,h	; FD
	mov	m,l	; FE
	mov	a,#0x5A	; 06 5A
	mov	b,#0x5A	; 0E 5A
	mov	c,#0x5A	; 16 5A
	mov	d,#0x5A	; 1E 5A
	mov	e,#0x5A	; 26 5A
	mov	h,#0x5A	; 2E 5A
	mov	l,#0x5A	; 36 5A
	mov	m,#0x5A	; 3E 5A
	mov	a,#255	; 06 FF
	mov	m,#-1	; 3E FF
; Names are matched without case; blanks may stand around the operands.
	MOV	A,B	; C1
	Add	M	; 87
	mov	 a , c 	; C2
	mov	b, # 7	; 0E 07
