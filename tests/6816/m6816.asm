; Expected bytes: by hand from the CPU16 reference manual's opcode map and instruction tables
; (the prefix pages 0x17, 0x27 and 0x37 and their IND8, IND16, EXT, E,r and IMM columns); the
; inherent rows as MAME's CPU16 disassembler names the bytes of the 0x27 and 0x37 pages; every
; line cross-checked by disassembly with mame-cpu16.sh.
; Inherent rows after 0x27 and 0x37, every mnemonic.
	ade		; 27 78
	asld		; 27 F4
	asle		; 27 74
	aslm		; 27 B6
	asrd		; 27 FD
	asre		; 27 7D
	asrm		; 27 BA
	clrd		; 27 F5
	clre		; 27 75
	clrm		; 27 B7
	comd		; 27 F0
	come		; 27 70
	ldhi		; 27 B0
	lpstop		; 27 F1
	lsld		; 27 F4
	lsle		; 27 74
	lslm		; 27 B6
	lsrd		; 27 FF
	lsre		; 27 7F
	negd		; 27 F2
	nege		; 27 72
	nop		; 27 4C
	pshmac		; 27 B8
	pulmac		; 27 B9
	rold		; 27 FC
	role		; 27 7C
	rord		; 27 FE
	rore		; 27 7E
	rti		; 27 77
	rts		; 27 F7
	sde		; 27 79
	sxt		; 27 F8
	tbek		; 27 FA
	tde		; 27 7B
	ted		; 27 FB
	tedm		; 27 B1
	tekb		; 27 BB
	tem		; 27 B2
	tmer		; 27 B4
	tmet		; 27 B5
	tmxed		; 27 B3
	tstd		; 27 F6
	tste		; 27 76
	tsx		; 27 4F
	tsy		; 27 5F
	tsz		; 27 6F
	txy		; 27 5C
	txz		; 27 6C
	tyx		; 27 4D
	tyz		; 27 6D
	tzx		; 27 4E
	tzy		; 27 5E
	wai		; 27 F3
	xgde		; 27 7A
	aba		; 37 0B
	abx		; 37 4F
	aby		; 37 5F
	abz		; 37 6F
	ace		; 37 22
	aced		; 37 23
	adx		; 37 CD
	ady		; 37 DD
	adz		; 37 ED
	aex		; 37 4D
	aey		; 37 5D
	aez		; 37 6D
	asla		; 37 04
	aslb		; 37 14
	asra		; 37 0D
	asrb		; 37 1D
	bgnd		; 37 A6
	cba		; 37 1B
	clra		; 37 05
	clrb		; 37 15
	coma		; 37 00
	comb		; 37 10
	daa		; 37 21
	deca		; 37 01
	decb		; 37 11
	ediv		; 37 28
	edivs		; 37 29
	emul		; 37 25
	emuls		; 37 26
	fdiv		; 37 2B
	fmuls		; 37 27
	idiv		; 37 2A
	inca		; 37 03
	incb		; 37 13
	lsla		; 37 04
	lslb		; 37 14
	lsra		; 37 0F
	lsrb		; 37 1F
	mul		; 37 24
	nega		; 37 02
	negb		; 37 12
	psha		; 37 08
	pshb		; 37 18
	pula		; 37 09
	pulb		; 37 19
	rola		; 37 0C
	rolb		; 37 1C
	rora		; 37 0E
	rorb		; 37 1E
	sba		; 37 0A
	swi		; 37 20
	tab		; 37 17
	tap		; 37 FD
	tba		; 37 07
	tbsk		; 37 9F
	tbxk		; 37 9C
	tbyk		; 37 9D
	tbzk		; 37 9E
	tdmsk		; 37 2F
	tdp		; 37 2D
	tpa		; 37 FC
	tpd		; 37 2C
	tskb		; 37 AF
	tsta		; 37 06
	tstb		; 37 16
	txkb		; 37 AC
	txs		; 37 4E
	tykb		; 37 AD
	tys		; 37 5E
	tzkb		; 37 AE
	tzs		; 37 6E
	xgab		; 37 1A
	xgdx		; 37 CC
	xgdy		; 37 DC
	xgdz		; 37 EC
	xgex		; 37 4C
	xgey		; 37 5C
	xgez		; 37 6C
; Add immediate to index: 8 and 16 bits, the 8-bit rows.
	aix	#0x12		; 3C 12
	aix	#127		; 3C 7F
	aix	#-128		; 3C 80
	aix	#128		; 37 3C 00 80
	aix	#-129		; 37 3C FF 7F
	aiy	#0x1234		; 37 3D 12 34
	aiz	#5		; 3E 05
	ais	#500		; 37 3F 01 F4
	aix.b	#-1		; 3C FF
	aiy.b	#0x12		; 3D 12
	aiz.b	#0x7F		; 3E 7F
	ais.b	#0x80		; 3F 80
	andp	#0xFF1F		; 37 3A FF 1F
	orp	#0x00E0		; 37 3B 00 E0
; Byte bit clear and set: extended, 8-bit and 16-bit offsets.
	bclr	0x1234,#0x0F	; 38 0F 12 34
	bclr	0x12,x,#0x01	; 17 08 01 12
	bclr	0x12,y,#0x01	; 17 18 01 12
	bclr	0x12,z,#0x01	; 17 28 01 12
	bclr	0x1234,x,#0x80	; 08 80 12 34
	bclr	0x1234,y,#0x80	; 18 80 12 34
	bclr	5,z16,#0x80	; 28 80 00 05
	bset	0x1234,#0x0F	; 39 0F 12 34
	bset	255,x,#0xAA	; 17 09 AA FF
	bset	256,y,#0x55	; 19 55 01 00
	bset	-1,z,#0x55	; 29 55 FF FF
	bset	,x,#1		; 17 09 01 00
; Word bit clear and set: extended and 16-bit offsets.
	bclrw	0x1234,#0x5678	; 27 38 12 34 56 78
	bclrw	0x12,x,#0x5678	; 27 08 00 12 56 78
	bclrw	0x12,y,#1	; 27 18 00 12 00 01
	bsetw	0x1234,#0x5678	; 27 39 12 34 56 78
	bsetw	-2,z,#0xFFFF	; 27 29 FF FE FF FF
; Bit test and branch: extended, 16-bit and 8-bit offsets.
b0:	brclr	0x1234,#0x01,b0	; 3A 01 12 34 FF FA
	brset	0x1234,#0x01,b0	; 3B 01 12 34 FF F4
	brclr	0x12,x,#0x01,b0	; CB 01 12 EE
	brset	0x12,y,#0x01,b0	; 9B 01 12 EA
	brclr	-5,z,0x80,b0	; EB 80 FB E6
	brset	0x1234,x,#0x01,b0	; 0B 01 12 34 FF E2
	brclr	0x12,x16,#0x01,b0	; 0A 01 00 12 FF DC
	brset	0x12,z8,#0x01,b0	; AB 01 12 D6
	brclr	0x12,y,#0x01,b1	; 1A 01 00 12 00 80
	.blkb	128
b1:
; lded sted.
	lded	0x1234		; 27 71 12 34
	sted	0xFFFE		; 27 73 FF FE
; Multiply and accumulate.
	mac	#2,#-3		; 7B 2D
	mac	#-8,#7		; 7B 87
	rmac	#0x0F,#0x08	; FB F8
	mac	#0x12		; 7B 12
	rmac	#0xFF		; FB FF
; Register lists.
	pshm	d,x,ccr		; 34 45
	pshm	d,e,x,y,z,k,ccr	; 34 7F
	pshm	z		; 34 10
	pulm	d,x,ccr		; 35 51
	pulm	ccr,k,z,y,x,e,d	; 35 7F
	pulm	k		; 35 02
; Jumps: 20-bit extended and indexed.
	jmp	0x12345		; 7A 01 23 45
	jmp	0xFFFFF		; 7A 0F FF FF
	jmp	5,x		; 4B 00 00 05
	jmp	0x12345,y	; 5B 01 23 45
	jmp	-1,z		; 6B 0F FF FF
	jsr	0x12345		; FA 01 23 45
	jsr	,x		; 89 00 00 00
	jsr	0x7FFFF,y	; 99 07 FF FF
	jsr	-0x80000,z	; A9 08 00 00
; Moves.
	movb	0x1234,0x5678	; 37 FE 12 34 56 78
	movw	0x1234,0x5678	; 37 FF 12 34 56 78
	xmovb	0x1234,0x5678	; 37 FE 12 34 56 78
	xmovw	0x1234,0x5678	; 37 FF 12 34 56 78
	movb	0x12,x,0x5678	; 30 12 56 78
	movw	-2,x,0x5678	; 31 FE 56 78
	movb	0x1234,0x7F,x	; 32 7F 12 34
	movw	0x1234,-128,x8	; 33 80 12 34
; Compare, store and load index: immediate, extended, 8-bit and 16-bit offsets.
	cpx	#0x1234		; 37 7C 12 34
	cpy	#-1		; 37 7D FF FF
	cpz	0x1234		; 17 7E 12 34
	cps	0x12,x		; 4F 12
	cpx	0x12,y		; 5C 12
	cpy	0x1234,z		; 17 6D 12 34
	stx	0x1234		; 17 BC 12 34
	sty	0x12,x		; 8D 12
	stz	0x1234,y		; 17 9E 12 34
	sts	0x12,z		; AF 12
	ldx	#0x1234		; 37 BC 12 34
	ldy	#0x8000		; 37 BD 80 00
	ldz	0x1234		; 17 FE 12 34
	lds	0x1234,x		; 17 CF 12 34
	ldx	0x12,y		; DC 12
	ldy	0xFF,z		; ED FF
	lds	5,x16		; 17 CF 00 05
	ldz	300,x		; 17 CE 01 2C
; Word read-modify-write: extended and 16-bit offsets, every row.
	aslw	0x1234		; 27 34 12 34
	asrw	0x12,x		; 27 0D 00 12
	clrw	0x1234,y		; 27 15 12 34
	comw	-1,z		; 27 20 FF FF
	decw	0x1234		; 27 31 12 34
	incw	0x1234		; 27 33 12 34
	lslw	,x		; 27 04 00 00
	lsrw	0x1234		; 27 3F 12 34
	negw	0x1234		; 27 32 12 34
	rolw	0x1234		; 27 3C 12 34
	rorw	0x1234		; 27 3E 12 34
	tstw	5,x16		; 27 06 00 05
; Byte read-modify-write: extended, 8-bit and 16-bit offsets, every row.
	asl	0x1234		; 17 34 12 34
	asr	0x12,x		; 0D 12
	clr	0x12,y		; 15 12
	com	0x12,z		; 20 12
	dec	0x1234,x		; 17 01 12 34
	inc	0x1234,y		; 17 13 12 34
	lsl	0x1234,z		; 17 24 12 34
	lsr	0x1234		; 17 3F 12 34
	neg	0x12,x8		; 02 12
	rol	0x12,x16		; 17 0C 00 12
	ror	0x1234		; 17 3E 12 34
	tst	0x1234		; 17 36 12 34
; E accumulator: immediate, extended, 16-bit offsets.
	adce	#0x1234		; 37 33 12 34
	adde	#0x12		; 7C 12
	adde	#-128		; 7C 80
	adde	#0x1234		; 37 31 12 34
	adde.b	#-1		; 7C FF
	ande	0x1234		; 37 76 12 34
	cpe	0x12,x		; 37 48 00 12
	eore	0x1234,y		; 37 54 12 34
	lde	-2,z		; 37 65 FF FE
	ore	#0xFFFF		; 37 37 FF FF
	sbce	0x1234		; 37 72 12 34
	ste	0x1234		; 37 7A 12 34
	ste	0x12,x		; 37 4A 00 12
	sube	#-1		; 37 30 FF FF
; D accumulator: immediate, extended, 8-bit and 16-bit offsets, E,r.
	adcd	#0x1234		; 37 B3 12 34
	addd	#0x12		; FC 12
	addd	#0x1234		; 37 B1 12 34
	addd.b	#0x7F		; FC 7F
	andd	0x1234		; 37 F6 12 34
	cpd	0x12,x		; 88 12
	eord	0x12,y		; 94 12
	ldd	0x12,z		; A5 12
	ord	0x1234,x		; 37 C7 12 34
	sbcd	0x1234,y		; 37 D2 12 34
	std	0x1234,z		; 37 EA 12 34
	subd	e,x		; 27 80
	ldd	e,y		; 27 95
	std	e,z		; 27 AA
	std	0x1234		; 37 FA 12 34
	subd	#-1		; 37 B0 FF FF
; A and B accumulators: immediate, extended, 8-bit and 16-bit offsets, E,r; every row.
	adca	#0x12		; 73 12
	adcb	0x1234		; 17 F3 12 34
	adda	0x12,x		; 41 12
	addb	0x12,y		; D1 12
	anda	0x12,z		; 66 12
	andb	0x1234,x		; 17 C6 12 34
	bita	0x1234,y		; 17 59 12 34
	bitb	0x1234,z		; 17 E9 12 34
	cmpa	e,x		; 27 48
	cmpb	e,y		; 27 D8
	eora	e,z		; 27 64
	eorb	#-128		; F4 80
	ldaa	5,x		; 45 05
	ldaa	300,x		; 17 45 01 2C
	ldaa	5,x16		; 17 45 00 05
	ldaa	e,y		; 27 55
	ldab	#0xFF		; F5 FF
	oraa	0x1234		; 17 77 12 34
	orab	0xFF,z		; E7 FF
	sbca	256,y		; 17 52 01 00
	sbcb	,x		; C2 00
	staa	0x1234		; 17 7A 12 34
	stab	0x12,y		; DA 12
	suba	e,z		; 27 60
	subb	#127		; F0 7F
; Short branches, every row, at both ends of the range.
c0:	bra	c0+6		; B0 00
	brn	c0		; B1 F8
	bhi	c0		; B2 F6
	bls	c0		; B3 F4
	blos	c0		; B3 F2
	bcc	c0		; B4 F0
	bhs	c0		; B4 EE
	bhis	c0		; B4 EC
	bcs	c0		; B5 EA
	blo	c0		; B5 E8
	bne	c0		; B6 E6
	beq	c0		; B7 E4
	bvc	c0		; B8 E2
	bvs	c0		; B9 E0
	bpl	c0		; BA DE
	bmi	c0		; BB DC
	bge	c0		; BC DA
	blt	c0		; BD D8
	bgt	c0		; BE D6
	ble	c0		; BF D4
	bsr	c0		; 36 D2
	bra	.-122		; B0 80
	bra	.+133		; B0 7F
; Long branches, every row, at both ends of the range.
d0:	lbra	d0+6		; 37 80 00 00
	lbrn	d0		; 37 81 FF F6
	lbhi	d0		; 37 82 FF F2
	lbls	d0		; 37 83 FF EE
	lblos	d0		; 37 83 FF EA
	lbcc	d0		; 37 84 FF E6
	lbhs	d0		; 37 84 FF E2
	lbhis	d0		; 37 84 FF DE
	lbcs	d0		; 37 85 FF DA
	lblo	d0		; 37 85 FF D6
	lbne	d0		; 37 86 FF D2
	lbeq	d0		; 37 87 FF CE
	lbvc	d0		; 37 88 FF CA
	lbvs	d0		; 37 89 FF C6
	lbpl	d0		; 37 8A FF C2
	lbmi	d0		; 37 8B FF BE
	lbge	d0		; 37 8C FF BA
	lblt	d0		; 37 8D FF B6
	lbgt	d0		; 37 8E FF B2
	lble	d0		; 37 8F FF AE
	lbmv	d0		; 37 90 FF AA
	lbev	d0		; 37 91 FF A6
	lbsr	d0		; 27 F9 FF A2
	lbra	.-32762		; 37 80 80 00
	lbra	.+32773		; 37 80 7F FF
