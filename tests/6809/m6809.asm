; Expected bytes: asm80 -m M6809 assembling the equivalent line (ldaa/ldab/oraa/orab/staa/stab
; as lda/ldb/ora/orb/sta/stb, cpx as cmpx, swi1 as swi); lines marked "by hand" worked by hand
; from the MC6809 data sheet's opcode map and indexed-mode table (asm80 reads n,pc as n,pcr and writes
; [n,R] with a 5-bit offset, which the processor does not have), all checked with the capstone
; disassembler (m6809); the 6800 names as the sequences of the 6809 programming manual.
; Every 6809 row in every addressing form it has; the indexed post byte in every form.
; Inherent rows, every mnemonic.
	abx	; 3A
	asla	; 48
	aslb	; 58
	asra	; 47
	asrb	; 57
	clra	; 4F
	clrb	; 5F
	coma	; 43
	comb	; 53
	daa	; 19
	deca	; 4A
	decb	; 5A
	inca	; 4C
	incb	; 5C
	lsla	; 48
	lslb	; 58
	lsra	; 44
	lsrb	; 54
	mul	; 3D
	nega	; 40
	negb	; 50
	nop	; 12
	rola	; 49
	rolb	; 59
	rora	; 46
	rorb	; 56
	rti	; 3B
	rts	; 39
	sex	; 1D
	swi	; 3F
	sync	; 13
	tsta	; 4D
	tstb	; 5D
	swi2	; 10 3F
	swi3	; 11 3F
	swi1	; 3F
; Read-modify-write rows and jmp: direct, indexed, extended, extended indirect.
	neg	0x12	; 00 12
	neg	0,x	; 60 00
	neg	0x1234	; 70 12 34
	neg	[0x1234]	; 60 9F 12 34
	com	0x12	; 03 12
	com	0,x	; 63 00
	com	0x1234	; 73 12 34
	com	[0x1234]	; 63 9F 12 34
	lsr	0x12	; 04 12
	lsr	0,x	; 64 00
	lsr	0x1234	; 74 12 34
	lsr	[0x1234]	; 64 9F 12 34
	ror	0x12	; 06 12
	ror	0,x	; 66 00
	ror	0x1234	; 76 12 34
	ror	[0x1234]	; 66 9F 12 34
	asr	0x12	; 07 12
	asr	0,x	; 67 00
	asr	0x1234	; 77 12 34
	asr	[0x1234]	; 67 9F 12 34
	asl	0x12	; 08 12
	asl	0,x	; 68 00
	asl	0x1234	; 78 12 34
	asl	[0x1234]	; 68 9F 12 34
	lsl	0x12	; 08 12
	lsl	0,x	; 68 00
	lsl	0x1234	; 78 12 34
	lsl	[0x1234]	; 68 9F 12 34
	rol	0x12	; 09 12
	rol	0,x	; 69 00
	rol	0x1234	; 79 12 34
	rol	[0x1234]	; 69 9F 12 34
	dec	0x12	; 0A 12
	dec	0,x	; 6A 00
	dec	0x1234	; 7A 12 34
	dec	[0x1234]	; 6A 9F 12 34
	inc	0x12	; 0C 12
	inc	0,x	; 6C 00
	inc	0x1234	; 7C 12 34
	inc	[0x1234]	; 6C 9F 12 34
	tst	0x12	; 0D 12
	tst	0,x	; 6D 00
	tst	0x1234	; 7D 12 34
	tst	[0x1234]	; 6D 9F 12 34
	clr	0x12	; 0F 12
	clr	0,x	; 6F 00
	clr	0x1234	; 7F 12 34
	clr	[0x1234]	; 6F 9F 12 34
	jmp	0x12	; 0E 12
	jmp	0,x	; 6E 00
	jmp	0x1234	; 7E 12 34
	jmp	[0x1234]	; 6E 9F 12 34
; 8-bit register rows: immediate 0, max, max+1 (masked), negative; direct, indexed, extended, indirect.
	ldaa	#0	; 86 00
	ldaa	#0xFF	; 86 FF
	ldaa	0x12	; 96 12
	ldaa	,y	; A6 A4
	ldaa	0x1234	; B6 12 34
	ldaa	[0x1234]	; A6 9F 12 34
	ldab	#0	; C6 00
	ldab	#0xFF	; C6 FF
	ldab	0x12	; D6 12
	ldab	,y	; E6 A4
	ldab	0x1234	; F6 12 34
	ldab	[0x1234]	; E6 9F 12 34
	oraa	#0	; 8A 00
	oraa	#0xFF	; 8A FF
	oraa	0x12	; 9A 12
	oraa	,y	; AA A4
	oraa	0x1234	; BA 12 34
	oraa	[0x1234]	; AA 9F 12 34
	orab	#0	; CA 00
	orab	#0xFF	; CA FF
	orab	0x12	; DA 12
	orab	,y	; EA A4
	orab	0x1234	; FA 12 34
	orab	[0x1234]	; EA 9F 12 34
	suba	#0	; 80 00
	suba	#0xFF	; 80 FF
	suba	0x12	; 90 12
	suba	,y	; A0 A4
	suba	0x1234	; B0 12 34
	suba	[0x1234]	; A0 9F 12 34
	subb	#0	; C0 00
	subb	#0xFF	; C0 FF
	subb	0x12	; D0 12
	subb	,y	; E0 A4
	subb	0x1234	; F0 12 34
	subb	[0x1234]	; E0 9F 12 34
	cmpa	#0	; 81 00
	cmpa	#0xFF	; 81 FF
	cmpa	0x12	; 91 12
	cmpa	,y	; A1 A4
	cmpa	0x1234	; B1 12 34
	cmpa	[0x1234]	; A1 9F 12 34
	cmpb	#0	; C1 00
	cmpb	#0xFF	; C1 FF
	cmpb	0x12	; D1 12
	cmpb	,y	; E1 A4
	cmpb	0x1234	; F1 12 34
	cmpb	[0x1234]	; E1 9F 12 34
	sbca	#0	; 82 00
	sbca	#0xFF	; 82 FF
	sbca	0x12	; 92 12
	sbca	,y	; A2 A4
	sbca	0x1234	; B2 12 34
	sbca	[0x1234]	; A2 9F 12 34
	sbcb	#0	; C2 00
	sbcb	#0xFF	; C2 FF
	sbcb	0x12	; D2 12
	sbcb	,y	; E2 A4
	sbcb	0x1234	; F2 12 34
	sbcb	[0x1234]	; E2 9F 12 34
	anda	#0	; 84 00
	anda	#0xFF	; 84 FF
	anda	0x12	; 94 12
	anda	,y	; A4 A4
	anda	0x1234	; B4 12 34
	anda	[0x1234]	; A4 9F 12 34
	andb	#0	; C4 00
	andb	#0xFF	; C4 FF
	andb	0x12	; D4 12
	andb	,y	; E4 A4
	andb	0x1234	; F4 12 34
	andb	[0x1234]	; E4 9F 12 34
	bita	#0	; 85 00
	bita	#0xFF	; 85 FF
	bita	0x12	; 95 12
	bita	,y	; A5 A4
	bita	0x1234	; B5 12 34
	bita	[0x1234]	; A5 9F 12 34
	bitb	#0	; C5 00
	bitb	#0xFF	; C5 FF
	bitb	0x12	; D5 12
	bitb	,y	; E5 A4
	bitb	0x1234	; F5 12 34
	bitb	[0x1234]	; E5 9F 12 34
	lda	#0	; 86 00
	lda	#0xFF	; 86 FF
	lda	0x12	; 96 12
	lda	,y	; A6 A4
	lda	0x1234	; B6 12 34
	lda	[0x1234]	; A6 9F 12 34
	ldb	#0	; C6 00
	ldb	#0xFF	; C6 FF
	ldb	0x12	; D6 12
	ldb	,y	; E6 A4
	ldb	0x1234	; F6 12 34
	ldb	[0x1234]	; E6 9F 12 34
	eora	#0	; 88 00
	eora	#0xFF	; 88 FF
	eora	0x12	; 98 12
	eora	,y	; A8 A4
	eora	0x1234	; B8 12 34
	eora	[0x1234]	; A8 9F 12 34
	eorb	#0	; C8 00
	eorb	#0xFF	; C8 FF
	eorb	0x12	; D8 12
	eorb	,y	; E8 A4
	eorb	0x1234	; F8 12 34
	eorb	[0x1234]	; E8 9F 12 34
	adca	#0	; 89 00
	adca	#0xFF	; 89 FF
	adca	0x12	; 99 12
	adca	,y	; A9 A4
	adca	0x1234	; B9 12 34
	adca	[0x1234]	; A9 9F 12 34
	adcb	#0	; C9 00
	adcb	#0xFF	; C9 FF
	adcb	0x12	; D9 12
	adcb	,y	; E9 A4
	adcb	0x1234	; F9 12 34
	adcb	[0x1234]	; E9 9F 12 34
	ora	#0	; 8A 00
	ora	#0xFF	; 8A FF
	ora	0x12	; 9A 12
	ora	,y	; AA A4
	ora	0x1234	; BA 12 34
	ora	[0x1234]	; AA 9F 12 34
	orb	#0	; CA 00
	orb	#0xFF	; CA FF
	orb	0x12	; DA 12
	orb	,y	; EA A4
	orb	0x1234	; FA 12 34
	orb	[0x1234]	; EA 9F 12 34
	adda	#0	; 8B 00
	adda	#0xFF	; 8B FF
	adda	0x12	; 9B 12
	adda	,y	; AB A4
	adda	0x1234	; BB 12 34
	adda	[0x1234]	; AB 9F 12 34
	addb	#0	; CB 00
	addb	#0xFF	; CB FF
	addb	0x12	; DB 12
	addb	,y	; EB A4
	addb	0x1234	; FB 12 34
	addb	[0x1234]	; EB 9F 12 34
	lda	#-1	; 86 FF   by hand
	lda	#-128	; 86 80   by hand
	lda	#0x100	; 86 00   by hand
; Stores and jsr: direct, indexed, extended, indirect.
	sty	0x12	; 10 9F 12
	sty	,u	; 10 AF C4
	sty	0x1234	; 10 BF 12 34
	sty	[0x1234]	; 10 AF 9F 12 34
	sts	0x12	; 10 DF 12
	sts	,u	; 10 EF C4
	sts	0x1234	; 10 FF 12 34
	sts	[0x1234]	; 10 EF 9F 12 34
	staa	0x12	; 97 12
	staa	,u	; A7 C4
	staa	0x1234	; B7 12 34
	staa	[0x1234]	; A7 9F 12 34
	stab	0x12	; D7 12
	stab	,u	; E7 C4
	stab	0x1234	; F7 12 34
	stab	[0x1234]	; E7 9F 12 34
	sta	0x12	; 97 12
	sta	,u	; A7 C4
	sta	0x1234	; B7 12 34
	sta	[0x1234]	; A7 9F 12 34
	stb	0x12	; D7 12
	stb	,u	; E7 C4
	stb	0x1234	; F7 12 34
	stb	[0x1234]	; E7 9F 12 34
	std	0x12	; DD 12
	std	,u	; ED C4
	std	0x1234	; FD 12 34
	std	[0x1234]	; ED 9F 12 34
	stx	0x12	; 9F 12
	stx	,u	; AF C4
	stx	0x1234	; BF 12 34
	stx	[0x1234]	; AF 9F 12 34
	stu	0x12	; DF 12
	stu	,u	; EF C4
	stu	0x1234	; FF 12 34
	stu	[0x1234]	; EF 9F 12 34
	jsr	0x12	; 9D 12
	jsr	,u	; AD C4
	jsr	0x1234	; BD 12 34
	jsr	[0x1234]	; AD 9F 12 34
; 16-bit rows: immediate 0, max, max+1 (masked), negative; direct, indexed, extended, indirect.
	cmpu	#0	; 11 83 00 00
	cmpu	#0xFFFF	; 11 83 FF FF
	cmpu	0x12	; 11 93 12
	cmpu	,s	; 11 A3 E4
	cmpu	0x1234	; 11 B3 12 34
	cmpu	[0x1234]	; 11 A3 9F 12 34
	cmps	#0	; 11 8C 00 00
	cmps	#0xFFFF	; 11 8C FF FF
	cmps	0x12	; 11 9C 12
	cmps	,s	; 11 AC E4
	cmps	0x1234	; 11 BC 12 34
	cmps	[0x1234]	; 11 AC 9F 12 34
	cmpd	#0	; 10 83 00 00
	cmpd	#0xFFFF	; 10 83 FF FF
	cmpd	0x12	; 10 93 12
	cmpd	,s	; 10 A3 E4
	cmpd	0x1234	; 10 B3 12 34
	cmpd	[0x1234]	; 10 A3 9F 12 34
	cmpy	#0	; 10 8C 00 00
	cmpy	#0xFFFF	; 10 8C FF FF
	cmpy	0x12	; 10 9C 12
	cmpy	,s	; 10 AC E4
	cmpy	0x1234	; 10 BC 12 34
	cmpy	[0x1234]	; 10 AC 9F 12 34
	ldy	#0	; 10 8E 00 00
	ldy	#0xFFFF	; 10 8E FF FF
	ldy	0x12	; 10 9E 12
	ldy	,s	; 10 AE E4
	ldy	0x1234	; 10 BE 12 34
	ldy	[0x1234]	; 10 AE 9F 12 34
	lds	#0	; 10 CE 00 00
	lds	#0xFFFF	; 10 CE FF FF
	lds	0x12	; 10 DE 12
	lds	,s	; 10 EE E4
	lds	0x1234	; 10 FE 12 34
	lds	[0x1234]	; 10 EE 9F 12 34
	subd	#0	; 83 00 00
	subd	#0xFFFF	; 83 FF FF
	subd	0x12	; 93 12
	subd	,s	; A3 E4
	subd	0x1234	; B3 12 34
	subd	[0x1234]	; A3 9F 12 34
	addd	#0	; C3 00 00
	addd	#0xFFFF	; C3 FF FF
	addd	0x12	; D3 12
	addd	,s	; E3 E4
	addd	0x1234	; F3 12 34
	addd	[0x1234]	; E3 9F 12 34
	cmpx	#0	; 8C 00 00
	cmpx	#0xFFFF	; 8C FF FF
	cmpx	0x12	; 9C 12
	cmpx	,s	; AC E4
	cmpx	0x1234	; BC 12 34
	cmpx	[0x1234]	; AC 9F 12 34
	cpx	#0	; 8C 00 00
	cpx	#0xFFFF	; 8C FF FF
	cpx	0x12	; 9C 12
	cpx	,s	; AC E4
	cpx	0x1234	; BC 12 34
	cpx	[0x1234]	; AC 9F 12 34
	ldd	#0	; CC 00 00
	ldd	#0xFFFF	; CC FF FF
	ldd	0x12	; DC 12
	ldd	,s	; EC E4
	ldd	0x1234	; FC 12 34
	ldd	[0x1234]	; EC 9F 12 34
	ldx	#0	; 8E 00 00
	ldx	#0xFFFF	; 8E FF FF
	ldx	0x12	; 9E 12
	ldx	,s	; AE E4
	ldx	0x1234	; BE 12 34
	ldx	[0x1234]	; AE 9F 12 34
	ldu	#0	; CE 00 00
	ldu	#0xFFFF	; CE FF FF
	ldu	0x12	; DE 12
	ldu	,s	; EE E4
	ldu	0x1234	; FE 12 34
	ldu	[0x1234]	; EE 9F 12 34
	ldx	#-1	; 8E FF FF   by hand
	ldx	#0x10000	; 8E 00 00   by hand
; Load effective address: indexed forms only.
	leax	,x	; 30 84
	leax	5,y	; 30 25
	leax	-1,u	; 30 5F
	leax	100,s	; 30 E8 64
	leax	1000,x	; 30 89 03 E8
	leax	d,y	; 30 AB
	leax	[,u]	; 30 D4
	leax	[0x1234]	; 30 9F 12 34
	leay	,x	; 31 84
	leay	5,y	; 31 25
	leay	-1,u	; 31 5F
	leay	100,s	; 31 E8 64
	leay	1000,x	; 31 89 03 E8
	leay	d,y	; 31 AB
	leay	[,u]	; 31 D4
	leay	[0x1234]	; 31 9F 12 34
	leas	,x	; 32 84
	leas	5,y	; 32 25
	leas	-1,u	; 32 5F
	leas	100,s	; 32 E8 64
	leas	1000,x	; 32 89 03 E8
	leas	d,y	; 32 AB
	leas	[,u]	; 32 D4
	leas	[0x1234]	; 32 9F 12 34
	leau	,x	; 33 84
	leau	5,y	; 33 25
	leau	-1,u	; 33 5F
	leau	100,s	; 33 E8 64
	leau	1000,x	; 33 89 03 E8
	leau	d,y	; 33 AB
	leau	[,u]	; 33 D4
	leau	[0x1234]	; 33 9F 12 34
; Immediate to CC.
	cwai	#0	; 3C 00
	cwai	#0xFF	; 3C FF
	cwai	#0xAF	; 3C AF
	orcc	#0	; 1A 00
	orcc	#0xFF	; 1A FF
	orcc	#0xAF	; 1A AF
	andcc	#0	; 1C 00
	andcc	#0xFF	; 1C FF
	andcc	#0xAF	; 1C AF
; Register transfers: every pair of the same size.
	exg	d,d	; 1E 00
	exg	d,x	; 1E 01
	exg	d,y	; 1E 02
	exg	d,u	; 1E 03
	exg	d,s	; 1E 04
	exg	d,pc	; 1E 05
	exg	x,d	; 1E 10
	exg	x,x	; 1E 11
	exg	x,y	; 1E 12
	exg	x,u	; 1E 13
	exg	x,s	; 1E 14
	exg	x,pc	; 1E 15
	exg	y,d	; 1E 20
	exg	y,x	; 1E 21
	exg	y,y	; 1E 22
	exg	y,u	; 1E 23
	exg	y,s	; 1E 24
	exg	y,pc	; 1E 25
	exg	u,d	; 1E 30
	exg	u,x	; 1E 31
	exg	u,y	; 1E 32
	exg	u,u	; 1E 33
	exg	u,s	; 1E 34
	exg	u,pc	; 1E 35
	exg	s,d	; 1E 40
	exg	s,x	; 1E 41
	exg	s,y	; 1E 42
	exg	s,u	; 1E 43
	exg	s,s	; 1E 44
	exg	s,pc	; 1E 45
	exg	pc,d	; 1E 50
	exg	pc,x	; 1E 51
	exg	pc,y	; 1E 52
	exg	pc,u	; 1E 53
	exg	pc,s	; 1E 54
	exg	pc,pc	; 1E 55
	exg	a,a	; 1E 88
	exg	a,b	; 1E 89
	exg	a,cc	; 1E 8A
	exg	a,dp	; 1E 8B
	exg	b,a	; 1E 98
	exg	b,b	; 1E 99
	exg	b,cc	; 1E 9A
	exg	b,dp	; 1E 9B
	exg	cc,a	; 1E A8
	exg	cc,b	; 1E A9
	exg	cc,cc	; 1E AA
	exg	cc,dp	; 1E AB
	exg	dp,a	; 1E B8
	exg	dp,b	; 1E B9
	exg	dp,cc	; 1E BA
	exg	dp,dp	; 1E BB
	tfr	d,d	; 1F 00
	tfr	d,x	; 1F 01
	tfr	d,y	; 1F 02
	tfr	d,u	; 1F 03
	tfr	d,s	; 1F 04
	tfr	d,pc	; 1F 05
	tfr	x,d	; 1F 10
	tfr	x,x	; 1F 11
	tfr	x,y	; 1F 12
	tfr	x,u	; 1F 13
	tfr	x,s	; 1F 14
	tfr	x,pc	; 1F 15
	tfr	y,d	; 1F 20
	tfr	y,x	; 1F 21
	tfr	y,y	; 1F 22
	tfr	y,u	; 1F 23
	tfr	y,s	; 1F 24
	tfr	y,pc	; 1F 25
	tfr	u,d	; 1F 30
	tfr	u,x	; 1F 31
	tfr	u,y	; 1F 32
	tfr	u,u	; 1F 33
	tfr	u,s	; 1F 34
	tfr	u,pc	; 1F 35
	tfr	s,d	; 1F 40
	tfr	s,x	; 1F 41
	tfr	s,y	; 1F 42
	tfr	s,u	; 1F 43
	tfr	s,s	; 1F 44
	tfr	s,pc	; 1F 45
	tfr	pc,d	; 1F 50
	tfr	pc,x	; 1F 51
	tfr	pc,y	; 1F 52
	tfr	pc,u	; 1F 53
	tfr	pc,s	; 1F 54
	tfr	pc,pc	; 1F 55
	tfr	a,a	; 1F 88
	tfr	a,b	; 1F 89
	tfr	a,cc	; 1F 8A
	tfr	a,dp	; 1F 8B
	tfr	b,a	; 1F 98
	tfr	b,b	; 1F 99
	tfr	b,cc	; 1F 9A
	tfr	b,dp	; 1F 9B
	tfr	cc,a	; 1F A8
	tfr	cc,b	; 1F A9
	tfr	cc,cc	; 1F AA
	tfr	cc,dp	; 1F AB
	tfr	dp,a	; 1F B8
	tfr	dp,b	; 1F B9
	tfr	dp,cc	; 1F BA
	tfr	dp,dp	; 1F BB
; Push and pull lists: each register alone, all of them, d for a and b, any order.
	pshs	cc	; 34 01
	pshs	a	; 34 02
	pshs	b	; 34 04
	pshs	d	; 34 06
	pshs	dp	; 34 08
	pshs	x	; 34 10
	pshs	y	; 34 20
	pshs	u	; 34 40
	pshs	pc	; 34 80
	pshs	cc,a,b,dp,x,y,u,pc	; 34 FF
	pshs	pc,u,y,x,dp,d,cc	; 34 FF
	puls	cc	; 35 01
	puls	a	; 35 02
	puls	b	; 35 04
	puls	d	; 35 06
	puls	dp	; 35 08
	puls	x	; 35 10
	puls	y	; 35 20
	puls	u	; 35 40
	puls	pc	; 35 80
	puls	cc,a,b,dp,x,y,u,pc	; 35 FF
	puls	pc,u,y,x,dp,d,cc	; 35 FF
	pshu	cc	; 36 01
	pshu	a	; 36 02
	pshu	b	; 36 04
	pshu	d	; 36 06
	pshu	dp	; 36 08
	pshu	x	; 36 10
	pshu	y	; 36 20
	pshu	s	; 36 40
	pshu	pc	; 36 80
	pshu	cc,a,b,dp,x,y,s,pc	; 36 FF
	pshu	pc,s,y,x,dp,d,cc	; 36 FF
	pulu	cc	; 37 01
	pulu	a	; 37 02
	pulu	b	; 37 04
	pulu	d	; 37 06
	pulu	dp	; 37 08
	pulu	x	; 37 10
	pulu	y	; 37 20
	pulu	s	; 37 40
	pulu	pc	; 37 80
	pulu	cc,a,b,dp,x,y,s,pc	; 37 FF
	pulu	pc,s,y,x,dp,d,cc	; 37 FF
; The indexed post byte: every form, every index register.
	lda	,x	; A6 84
	lda	,x+	; A6 80
	lda	,x++	; A6 81
	lda	,-x	; A6 82
	lda	,--x	; A6 83
	lda	a,x	; A6 86
	lda	b,x	; A6 85
	lda	d,x	; A6 8B
	lda	0,x	; A6 00
	lda	1,x	; A6 01
	lda	15,x	; A6 0F
	lda	16,x	; A6 88 10
	lda	-16,x	; A6 10
	lda	-17,x	; A6 88 EF
	lda	127,x	; A6 88 7F
	lda	128,x	; A6 89 00 80
	lda	-128,x	; A6 88 80
	lda	-129,x	; A6 89 FF 7F
	lda	32767,x	; A6 89 7F FF
	lda	-32768,x	; A6 89 80 00
	lda	0xFFFF,x	; A6 1F
	lda	[,x]	; A6 94
	lda	[,x++]	; A6 91
	lda	[,--x]	; A6 93
	lda	[a,x]	; A6 96
	lda	[b,x]	; A6 95
	lda	[d,x]	; A6 9B
	lda	[0,x]	; A6 98 00   by hand
	lda	[15,x]	; A6 98 0F   by hand
	lda	[-16,x]	; A6 98 F0   by hand
	lda	[127,x]	; A6 98 7F
	lda	[128,x]	; A6 99 00 80
	lda	[-128,x]	; A6 98 80
	lda	[-129,x]	; A6 99 FF 7F
	lda	,y	; A6 A4
	lda	,y+	; A6 A0
	lda	,y++	; A6 A1
	lda	,-y	; A6 A2
	lda	,--y	; A6 A3
	lda	a,y	; A6 A6
	lda	b,y	; A6 A5
	lda	d,y	; A6 AB
	lda	0,y	; A6 20
	lda	1,y	; A6 21
	lda	15,y	; A6 2F
	lda	16,y	; A6 A8 10
	lda	-16,y	; A6 30
	lda	-17,y	; A6 A8 EF
	lda	127,y	; A6 A8 7F
	lda	128,y	; A6 A9 00 80
	lda	-128,y	; A6 A8 80
	lda	-129,y	; A6 A9 FF 7F
	lda	32767,y	; A6 A9 7F FF
	lda	-32768,y	; A6 A9 80 00
	lda	0xFFFF,y	; A6 3F
	lda	[,y]	; A6 B4
	lda	[,y++]	; A6 B1
	lda	[,--y]	; A6 B3
	lda	[a,y]	; A6 B6
	lda	[b,y]	; A6 B5
	lda	[d,y]	; A6 BB
	lda	[0,y]	; A6 B8 00   by hand
	lda	[15,y]	; A6 B8 0F   by hand
	lda	[-16,y]	; A6 B8 F0   by hand
	lda	[127,y]	; A6 B8 7F
	lda	[128,y]	; A6 B9 00 80
	lda	[-128,y]	; A6 B8 80
	lda	[-129,y]	; A6 B9 FF 7F
	lda	,u	; A6 C4
	lda	,u+	; A6 C0
	lda	,u++	; A6 C1
	lda	,-u	; A6 C2
	lda	,--u	; A6 C3
	lda	a,u	; A6 C6
	lda	b,u	; A6 C5
	lda	d,u	; A6 CB
	lda	0,u	; A6 40
	lda	1,u	; A6 41
	lda	15,u	; A6 4F
	lda	16,u	; A6 C8 10
	lda	-16,u	; A6 50
	lda	-17,u	; A6 C8 EF
	lda	127,u	; A6 C8 7F
	lda	128,u	; A6 C9 00 80
	lda	-128,u	; A6 C8 80
	lda	-129,u	; A6 C9 FF 7F
	lda	32767,u	; A6 C9 7F FF
	lda	-32768,u	; A6 C9 80 00
	lda	0xFFFF,u	; A6 5F
	lda	[,u]	; A6 D4
	lda	[,u++]	; A6 D1
	lda	[,--u]	; A6 D3
	lda	[a,u]	; A6 D6
	lda	[b,u]	; A6 D5
	lda	[d,u]	; A6 DB
	lda	[0,u]	; A6 D8 00   by hand
	lda	[15,u]	; A6 D8 0F   by hand
	lda	[-16,u]	; A6 D8 F0   by hand
	lda	[127,u]	; A6 D8 7F
	lda	[128,u]	; A6 D9 00 80
	lda	[-128,u]	; A6 D8 80
	lda	[-129,u]	; A6 D9 FF 7F
	lda	,s	; A6 E4
	lda	,s+	; A6 E0
	lda	,s++	; A6 E1
	lda	,-s	; A6 E2
	lda	,--s	; A6 E3
	lda	a,s	; A6 E6
	lda	b,s	; A6 E5
	lda	d,s	; A6 EB
	lda	0,s	; A6 60
	lda	1,s	; A6 61
	lda	15,s	; A6 6F
	lda	16,s	; A6 E8 10
	lda	-16,s	; A6 70
	lda	-17,s	; A6 E8 EF
	lda	127,s	; A6 E8 7F
	lda	128,s	; A6 E9 00 80
	lda	-128,s	; A6 E8 80
	lda	-129,s	; A6 E9 FF 7F
	lda	32767,s	; A6 E9 7F FF
	lda	-32768,s	; A6 E9 80 00
	lda	0xFFFF,s	; A6 7F
	lda	[,s]	; A6 F4
	lda	[,s++]	; A6 F1
	lda	[,--s]	; A6 F3
	lda	[a,s]	; A6 F6
	lda	[b,s]	; A6 F5
	lda	[d,s]	; A6 FB
	lda	[0,s]	; A6 F8 00   by hand
	lda	[15,s]	; A6 F8 0F   by hand
	lda	[-16,s]	; A6 F8 F0   by hand
	lda	[127,s]	; A6 F8 7F
	lda	[128,s]	; A6 F9 00 80
	lda	[-128,s]	; A6 F8 80
	lda	[-129,s]	; A6 F9 FF 7F
; Offsets from PC, as written: 8 and 16 bits, and indirect.
	lda	0,pc	; A6 8C 00   by hand
	lda	127,pc	; A6 8C 7F   by hand
	lda	-128,pc	; A6 8C 80   by hand
	lda	128,pc	; A6 8D 00 80   by hand
	lda	-129,pc	; A6 8D FF 7F   by hand
	lda	[5,pc]	; A6 9C 05   by hand
	lda	[300,pc]	; A6 9D 01 2C   by hand
; The indirect extended form [n].
	lda	[0]	; A6 9F 00 00
	lda	[0x12]	; A6 9F 00 12
	lda	[0xFFFF]	; A6 9F FF FF
; The 6800 inherent names, each as its 6809 sequence.
	aba	; 34 04 AB E0
	cba	; 34 04 A1 E0
	clc	; 1C FE
	cli	; 1C EF
	clv	; 1C FD
	des	; 32 7F
	dex	; 30 1F
	ins	; 32 61
	inx	; 30 01
	psha	; 34 02
	pshb	; 34 04
	pula	; 35 02
	pulb	; 35 04
	sba	; 34 04 A0 E0
	sec	; 1A 01
	sei	; 1A 10
	sev	; 1A 02
	tab	; 1F 89 4D
	tap	; 1F 8A
	tba	; 1F 98 5D
	tpa	; 1F A8
	tsx	; 1F 41
	txs	; 1F 14
	wai	; 3C FF
