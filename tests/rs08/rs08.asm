; Expected bytes: worked by hand from the opcode map and the instruction set summary of the RS08
; Core Reference Manual (RS08RM): tiny opcodes 0x20-0x7F, short 0x80-0x9F/0xC0-0xFF, X at 0x0F,
; D[X] at 0x0E; the displacements from the addresses written beside the lines.
; Every RS08 row in every form: tiny and short at the boundaries 0x0F/0x10, 0x1F/0x20 and
; 0xFF, with and without <*, direct with *, X and D[X], and the immediates at their limits.
	inc	0	; 20
	inc	0x0F	; 2F
	inc	0x10	; 3C 10
	inc	0x1F	; 3C 1F
	inc	0x20	; 3C 20
	inc	0xFF	; 3C FF
	inc	<*3	; 23
	inc	<*0x0F	; 2F
	inc	*5	; 3C 05
	inc	x	; 2F
	inc	d[x]	; 2E
	inc	D[X]	; 2E
	inc	,x	; 2E
	inc	a	; 4C
	dec	0	; 50
	dec	0x0F	; 5F
	dec	0x10	; 3A 10
	dec	0x1F	; 3A 1F
	dec	0x20	; 3A 20
	dec	0xFF	; 3A FF
	dec	<*3	; 53
	dec	<*0x0F	; 5F
	dec	*5	; 3A 05
	dec	x	; 5F
	dec	d[x]	; 5E
	dec	D[X]	; 5E
	dec	,x	; 5E
	dec	a	; 4A
	add	0	; 60
	add	0x0F	; 6F
	add	0x10	; BB 10
	add	0x1F	; BB 1F
	add	0x20	; BB 20
	add	0xFF	; BB FF
	add	<*3	; 63
	add	<*0x0F	; 6F
	add	*5	; BB 05
	add	x	; 6F
	add	d[x]	; 6E
	add	D[X]	; 6E
	add	,x	; 6E
	add	#0	; AB 00
	add	#0xFF	; AB FF
	add	#-1	; AB FF
	add	#-128	; AB 80
	sub	0	; 70
	sub	0x0F	; 7F
	sub	0x10	; B0 10
	sub	0x1F	; B0 1F
	sub	0x20	; B0 20
	sub	0xFF	; B0 FF
	sub	<*3	; 73
	sub	<*0x0F	; 7F
	sub	*5	; B0 05
	sub	x	; 7F
	sub	d[x]	; 7E
	sub	D[X]	; 7E
	sub	,x	; 7E
	sub	#0	; A0 00
	sub	#0xFF	; A0 FF
	sub	#-1	; A0 FF
	sub	#-128	; A0 80
; clr: short addresses 0x00-0x1F in the opcode.
	clr	0	; 80
	clr	0x0F	; 8F
	clr	0x10	; 90
	clr	0x1F	; 9F
	clr	0x20	; 3F 20
	clr	0xFF	; 3F FF
	clr	<*0x1F	; 9F
	clr	<*0	; 80
	clr	*5	; 3F 05
	clr	x	; 8F
	clr	d[x]	; 8E
	clr	,x	; 8E
	clr	a	; 4F
; lda and sta: short addresses in the opcode, direct above; lda has an immediate.
	lda	0	; C0
	lda	5	; C5
	lda	0x0F	; CF
	lda	0x10	; D0
	lda	0x1F	; DF
	lda	0x20	; B6 20
	lda	0xFF	; B6 FF
	lda	<*0x1F	; DF
	lda	<*0x05	; C5
	lda	*0x10	; B6 10
	lda	*0	; B6 00
	lda	x	; CF
	lda	d[x]	; CE
	lda	,x	; CE
	sta	0	; E0
	sta	5	; E5
	sta	0x0F	; EF
	sta	0x10	; F0
	sta	0x1F	; FF
	sta	0x20	; B7 20
	sta	0xFF	; B7 FF
	sta	<*0x1F	; FF
	sta	<*0x05	; E5
	sta	*0x10	; B7 10
	sta	*0	; B7 00
	sta	x	; EF
	sta	d[x]	; EE
	sta	,x	; EE
	lda	#0	; A6 00
	lda	#0xFF	; A6 FF
	lda	#-1	; A6 FF
	lda	<#0x1234	; A6 34
	lda	>#0x1234	; A6 12
	lda	<0x1234	; B6 34   low byte: direct
; Direct-only rows: immediate (the direct opcode AND 0xAF), any address as a direct byte.
	cmp	#0x12	; A1 12
	cmp	#0xFF	; A1 FF
	cmp	5	; B1 05
	cmp	0x0F	; B1 0F
	cmp	0x10	; B1 10
	cmp	0x1F	; B1 1F
	cmp	0x20	; B1 20
	cmp	0xFF	; B1 FF
	cmp	x	; B1 0F
	cmp	d[x]	; B1 0E
	cmp	,x	; B1 0E
	cmp	<*2	; B1 02
	cmp	*3	; B1 03
	sbc	#0x12	; A2 12
	sbc	#0xFF	; A2 FF
	sbc	5	; B2 05
	sbc	0x0F	; B2 0F
	sbc	0x10	; B2 10
	sbc	0x1F	; B2 1F
	sbc	0x20	; B2 20
	sbc	0xFF	; B2 FF
	sbc	x	; B2 0F
	sbc	d[x]	; B2 0E
	sbc	,x	; B2 0E
	sbc	<*2	; B2 02
	sbc	*3	; B2 03
	and	#0x12	; A4 12
	and	#0xFF	; A4 FF
	and	5	; B4 05
	and	0x0F	; B4 0F
	and	0x10	; B4 10
	and	0x1F	; B4 1F
	and	0x20	; B4 20
	and	0xFF	; B4 FF
	and	x	; B4 0F
	and	d[x]	; B4 0E
	and	,x	; B4 0E
	and	<*2	; B4 02
	and	*3	; B4 03
	eor	#0x12	; A8 12
	eor	#0xFF	; A8 FF
	eor	5	; B8 05
	eor	0x0F	; B8 0F
	eor	0x10	; B8 10
	eor	0x1F	; B8 1F
	eor	0x20	; B8 20
	eor	0xFF	; B8 FF
	eor	x	; B8 0F
	eor	d[x]	; B8 0E
	eor	,x	; B8 0E
	eor	<*2	; B8 02
	eor	*3	; B8 03
	adc	#0x12	; A9 12
	adc	#0xFF	; A9 FF
	adc	5	; B9 05
	adc	0x0F	; B9 0F
	adc	0x10	; B9 10
	adc	0x1F	; B9 1F
	adc	0x20	; B9 20
	adc	0xFF	; B9 FF
	adc	x	; B9 0F
	adc	d[x]	; B9 0E
	adc	,x	; B9 0E
	adc	<*2	; B9 02
	adc	*3	; B9 03
	ora	#0x12	; AA 12
	ora	#0xFF	; AA FF
	ora	5	; BA 05
	ora	0x0F	; BA 0F
	ora	0x10	; BA 10
	ora	0x1F	; BA 1F
	ora	0x20	; BA 20
	ora	0xFF	; BA FF
	ora	x	; BA 0F
	ora	d[x]	; BA 0E
	ora	,x	; BA 0E
	ora	<*2	; BA 02
	ora	*3	; BA 03
; Jumps: a two-byte address.
	jmp	0x1234	; BC 12 34
	jmp	5	; BC 00 05
	jsr	0x3FFF	; BD 3F FF
	jsr	0	; BD 00 00
; Bit set and clear: bit 0 to 7 in opcode bits 1-3; a direct, X or D[X] address.
	bset	0,0x10	; 10 10
	bset	1,0x21	; 12 21
	bset	2,0x32	; 14 32
	bset	3,0x43	; 16 43
	bset	4,0x54	; 18 54
	bset	5,0x65	; 1A 65
	bset	6,0x76	; 1C 76
	bset	7,0x87	; 1E 87
	bset	3,x	; 16 0F
	bset	3,d[x]	; 16 0E
	bset	3,,x	; 16 0E
	bset	1,5	; 12 05
	bset	2,0xFF	; 14 FF
	bset	2,0x0F	; 14 0F
	bset	2,0x1F	; 14 1F
	bset	2,<*0x1F	; 14 1F
	bset	<*9,0x10	; 12 10   forced: bit 9 AND 7
	bset	#2,0x20	; 14 20
	bclr	0,0x10	; 11 10
	bclr	1,0x21	; 13 21
	bclr	2,0x32	; 15 32
	bclr	3,0x43	; 17 43
	bclr	4,0x54	; 19 54
	bclr	5,0x65	; 1B 65
	bclr	6,0x76	; 1D 76
	bclr	7,0x87	; 1F 87
	bclr	3,x	; 17 0F
	bclr	3,d[x]	; 17 0E
	bclr	3,,x	; 17 0E
	bclr	1,5	; 13 05
	bclr	2,0xFF	; 15 FF
	bclr	<*9,0x10	; 13 10   forced: bit 9 AND 7
	bclr	#2,0x20	; 15 20
; Bit test and branch.
c0:	brset	0,0x10,c0	; 00 10 FD   to itself
	brset	7,x,c1	; 0E 0F 03
	brclr	0,d[x],c1	; 01 0E 00
c1:	brclr	7,0x20,c0	; 0F 20 F4
	brset	5,5,c1	; 0A 05 FA
	brclr	2,,x,c0	; 05 0E EE
; Compare and branch, decrement and branch: every operand form.
d0:	cbeq	0x20,d0	; 31 20 FD
	cbeq	a,0x20,d0	; 31 20 FA
	cbeq	#5,d0	; 41 05 F7
	cbeq	a,#5,d0	; 41 05 F4
	cbeq	x,d0	; 31 0F F1
	cbeq	d[x],d0	; 31 0E EE
	cbeq	3,d0	; 31 03 EB
	cbeqa	#0xFF,d0	; 41 FF E8
	cbeqa	5,d0	; 31 05 E5
	cbeqx	d0	; 31 0F E2
	dbnz	a,d0	; 4B E0
	dbnz	x,d0	; 3B 0F DD
	dbnz	d[x],d0	; 3B 0E DA
	dbnz	0x30,d0	; 3B 30 D7
	dbnz	5,d0	; 3B 05 D4
	dbnza	d0	; 4B D2
	dbnzx	d0	; 3B 0F CF
; mov and the moves through it: ldx, stx, tst, tstx.
	mov	#5,x	; 3E 05 0F
	mov	#0xFF,0x20	; 3E FF 20
	mov	#1,d[x]	; 3E 01 0E
	mov	0x20,0x21	; 4E 20 21
	mov	x,0x10	; 4E 0F 10
	mov	d[x],x	; 4E 0E 0F
	mov	,x,5	; 4E 0E 05
	mov	5,d[x]	; 4E 05 0E
	ldx	#5	; 3E 05 0F
	ldx	0x20	; 4E 20 0F
	ldx	x	; 4E 0F 0F
	ldx	d[x]	; 4E 0E 0F
	ldx	3	; 4E 03 0F
	stx	0x20	; 4E 0F 20
	stx	x	; 4E 0F 0F
	stx	d[x]	; 4E 0F 0E
	stx	3	; 4E 0F 03
	tst	a	; AA 00
	tst	x	; 4E 0F 0F
	tst	d[x]	; 4E 0E 0E
	tst	0x20	; 4E 20 20
	tst	3	; 4E 03 03
	tstx	; 4E 0F 0F
; Inherent rows, every mnemonic.
	clc	; 38
	sec	; 39
	sla	; 42
	coma	; 43
	lsra	; 44
	sha	; 45
	rora	; 46
	asla	; 48
	lsla	; 48
	rola	; 49
	deca	; 4A
	inca	; 4C
	clra	; 4F
	tax	; EF
	txa	; CF
	nop	; AC
	stop	; AE
	wait	; AF
	rts	; BE
	bgnd	; BF
	addx	; 6F
	clrx	; 8F
	decx	; 5F
	incx	; 2F
	stax	; EF
	ldax	; CF
	subx	; 7F
; Two fixed bytes: the direct rows on X, and tsta.
	adcx	; B9 0F
	andx	; B4 0F
	cmpx	; B1 0F
	eorx	; B8 0F
	orax	; BA 0F
	sbcx	; B2 0F
	tsta	; AA 00
; Accumulator only, with A as the operand.
	sl	a	; 42
	com	a	; 43
	lsr	a	; 44
	sh	a	; 45
	ror	a	; 46
	asl	a	; 48
	lsl	a	; 48
	rol	a	; 49
; Relative branches: to itself, forward, backward, to the next line; brn always 0.
b0:	bra	b0	; 30 FE   to itself
	bra	f0	; 30 01
	nop	; AC
f0:	bra	b0	; 30 F9
	bra	.+2	; 30 00   to the next line
b1:	bcc	b1	; 34 FE   to itself
	bcc	f1	; 34 01
	nop	; AC
f1:	bcc	b1	; 34 F9
	bcc	.+2	; 34 00   to the next line
b2:	bhs	b2	; 34 FE   to itself
	bhs	f2	; 34 01
	nop	; AC
f2:	bhs	b2	; 34 F9
	bhs	.+2	; 34 00   to the next line
b3:	bcs	b3	; 35 FE   to itself
	bcs	f3	; 35 01
	nop	; AC
f3:	bcs	b3	; 35 F9
	bcs	.+2	; 35 00   to the next line
b4:	blo	b4	; 35 FE   to itself
	blo	f4	; 35 01
	nop	; AC
f4:	blo	b4	; 35 F9
	blo	.+2	; 35 00   to the next line
b5:	bne	b5	; 36 FE   to itself
	bne	f5	; 36 01
	nop	; AC
f5:	bne	b5	; 36 F9
	bne	.+2	; 36 00   to the next line
b6:	beq	b6	; 37 FE   to itself
	beq	f6	; 37 01
	nop	; AC
f6:	beq	b6	; 37 F9
	beq	.+2	; 37 00   to the next line
b7:	bsr	b7	; AD FE   to itself
	bsr	f7	; AD 01
	nop	; AC
f7:	bsr	b7	; AD F9
	bsr	.+2	; AD 00   to the next line
	brn	b0	; 30 00
	brn	.	; 30 00
; Both ends of the range: -128 and +127.
l0:	.blkb	126
	bra	l0	; 30 80   -128
	bra	h0	; 30 7F   +127
	.blkb	127
h0:
l1:	.blkb	126
	bcc	l1	; 34 80   -128
	bcc	h1	; 34 7F   +127
	.blkb	127
h1:
l2:	.blkb	126
	bhs	l2	; 34 80   -128
	bhs	h2	; 34 7F   +127
	.blkb	127
h2:
l3:	.blkb	126
	bcs	l3	; 35 80   -128
	bcs	h3	; 35 7F   +127
	.blkb	127
h3:
l4:	.blkb	126
	blo	l4	; 35 80   -128
	blo	h4	; 35 7F   +127
	.blkb	127
h4:
l5:	.blkb	126
	bne	l5	; 36 80   -128
	bne	h5	; 36 7F   +127
	.blkb	127
h5:
l6:	.blkb	126
	beq	l6	; 37 80   -128
	beq	h6	; 37 7F   +127
	.blkb	127
h6:
l7:	.blkb	126
	bsr	l7	; AD 80   -128
	bsr	h7	; AD 7F   +127
	.blkb	127
h7:
l8:	.blkb	126
	brn	l8	; 30 00   -128
	brn	h8	; 30 00   +127
	.blkb	127
h8:
m0:	.blkb	125
	brset	0,0x10,m0	; 00 10 80   -128
	brset	0,0x10,n0	; 00 10 7F   +127
	.blkb	127
n0:
m1:	.blkb	125
	brclr	7,x,m1	; 0F 0F 80   -128
	brclr	7,x,n1	; 0F 0F 7F   +127
	.blkb	127
n1:
m2:	.blkb	125
	cbeq	#1,m2	; 41 01 80   -128
	cbeq	#1,n2	; 41 01 7F   +127
	.blkb	127
n2:
m3:	.blkb	125
	cbeqx	m3	; 31 0F 80   -128
	cbeqx	n3	; 31 0F 7F   +127
	.blkb	127
n3:
m4:	.blkb	125
	dbnz	0x20,m4	; 3B 20 80   -128
	dbnz	0x20,n4	; 3B 20 7F   +127
	.blkb	127
n4:
m5:	.blkb	126
	dbnza	m5	; 4B 80   -128
	dbnza	n5	; 4B 7F   +127
	.blkb	127
n5:
