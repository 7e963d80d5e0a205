; Expected bytes: the 6805 rows from dasm 2.20 (processor 68705), as in tests/6805/all.asm;
; mul by hand (42), checked with capstone m6808.
; The .hc05 variant of qv6808: every 6805 row in every form, and mul.
	.hc05


	.area	ZP
zp:	.blkb	0x10		; a relocatable direct page
	.area	_CODE
	.setdp	0, ZP

; Inherent rows, every mnemonic (lsla/lslx are asla/aslx).
	nega			; 40
	coma			; 43
	lsra			; 44
	rora			; 46
	asra			; 47
	asla			; 48
	lsla			; 48
	rola			; 49
	deca			; 4A
	inca			; 4C
	tsta			; 4D
	clra			; 4F
	negx			; 50
	comx			; 53
	lsrx			; 54
	rorx			; 56
	asrx			; 57
	aslx			; 58
	lslx			; 58
	rolx			; 59
	decx			; 5A
	incx			; 5C
	tstx			; 5D
	clrx			; 5F
	rti			; 80
	rts			; 81
	swi			; 83
	tax			; 97
	clc			; 98
	sec			; 99
	cli			; 9A
	sei			; 9B
	rsp			; 9C
	nop			; 9D
	txa			; 9F
	stop			; 8E   by hand
	wait			; 8F   by hand

; Read-modify-write: direct, A, X, 8-bit offset, ,x (0x100 and more: see the errors).
	neg	0x5A		; 30 5A
	neg	a		; 40
	neg	x		; 50
	neg	0x5A,x		; 60 5A
	neg	,x		; 70
	com	0x5A		; 33 5A
	com	a		; 43
	com	x		; 53
	com	0x5A,x		; 63 5A
	com	,x		; 73
	lsr	0x5A		; 34 5A
	lsr	a		; 44
	lsr	x		; 54
	lsr	0x5A,x		; 64 5A
	lsr	,x		; 74
	ror	0x5A		; 36 5A
	ror	a		; 46
	ror	x		; 56
	ror	0x5A,x		; 66 5A
	ror	,x		; 76
	asr	0x5A		; 37 5A
	asr	a		; 47
	asr	x		; 57
	asr	0x5A,x		; 67 5A
	asr	,x		; 77
	asl	0x5A		; 38 5A
	asl	a		; 48
	asl	x		; 58
	asl	0x5A,x		; 68 5A
	asl	,x		; 78
	lsl	0x5A		; 38 5A
	lsl	a		; 48
	lsl	x		; 58
	lsl	0x5A,x		; 68 5A
	lsl	,x		; 78
	rol	0x5A		; 39 5A
	rol	a		; 49
	rol	x		; 59
	rol	0x5A,x		; 69 5A
	rol	,x		; 79
	dec	0x5A		; 3A 5A
	dec	a		; 4A
	dec	x		; 5A
	dec	0x5A,x		; 6A 5A
	dec	,x		; 7A
	inc	0x5A		; 3C 5A
	inc	a		; 4C
	inc	x		; 5C
	inc	0x5A,x		; 6C 5A
	inc	,x		; 7C
	tst	0x5A		; 3D 5A
	tst	a		; 4D
	tst	x		; 5D
	tst	0x5A,x		; 6D 5A
	tst	,x		; 7D
	clr	0x5A		; 3F 5A
	clr	a		; 4F
	clr	x		; 5F
	clr	0x5A,x		; 6F 5A
	clr	,x		; 7F
	neg	*0x5A		; 30 5A   '*' forces the direct form
	neg	*0x5A,x		; 60 5A
	neg	zp+3		; 30 03   a label of the .setdp area
	neg	zp+3,x		; 60 03

; Register-memory: immediate, direct, extended, 16-bit offset, 8-bit offset, ,x.
	sub	#0x5A		; A0 5A
	sub	0x5A		; B0 5A
	sub	0x1234		; C0 12 34
	sub	0x1234,x	; D0 12 34
	sub	0x5A,x		; E0 5A
	sub	,x		; F0
	cmp	#0x5A		; A1 5A
	cmp	0x5A		; B1 5A
	cmp	0x1234		; C1 12 34
	cmp	0x1234,x	; D1 12 34
	cmp	0x5A,x		; E1 5A
	cmp	,x		; F1
	sbc	#0x5A		; A2 5A
	sbc	0x5A		; B2 5A
	sbc	0x1234		; C2 12 34
	sbc	0x1234,x	; D2 12 34
	sbc	0x5A,x		; E2 5A
	sbc	,x		; F2
	cpx	#0x5A		; A3 5A
	cpx	0x5A		; B3 5A
	cpx	0x1234		; C3 12 34
	cpx	0x1234,x	; D3 12 34
	cpx	0x5A,x		; E3 5A
	cpx	,x		; F3
	and	#0x5A		; A4 5A
	and	0x5A		; B4 5A
	and	0x1234		; C4 12 34
	and	0x1234,x	; D4 12 34
	and	0x5A,x		; E4 5A
	and	,x		; F4
	bit	#0x5A		; A5 5A
	bit	0x5A		; B5 5A
	bit	0x1234		; C5 12 34
	bit	0x1234,x	; D5 12 34
	bit	0x5A,x		; E5 5A
	bit	,x		; F5
	lda	#0x5A		; A6 5A
	lda	0x5A		; B6 5A
	lda	0x1234		; C6 12 34
	lda	0x1234,x	; D6 12 34
	lda	0x5A,x		; E6 5A
	lda	,x		; F6
	sta	0x5A		; B7 5A
	sta	0x1234		; C7 12 34
	sta	0x1234,x	; D7 12 34
	sta	0x5A,x		; E7 5A
	sta	,x		; F7
	eor	#0x5A		; A8 5A
	eor	0x5A		; B8 5A
	eor	0x1234		; C8 12 34
	eor	0x1234,x	; D8 12 34
	eor	0x5A,x		; E8 5A
	eor	,x		; F8
	adc	#0x5A		; A9 5A
	adc	0x5A		; B9 5A
	adc	0x1234		; C9 12 34
	adc	0x1234,x	; D9 12 34
	adc	0x5A,x		; E9 5A
	adc	,x		; F9
	ora	#0x5A		; AA 5A
	ora	0x5A		; BA 5A
	ora	0x1234		; CA 12 34
	ora	0x1234,x	; DA 12 34
	ora	0x5A,x		; EA 5A
	ora	,x		; FA
	add	#0x5A		; AB 5A
	add	0x5A		; BB 5A
	add	0x1234		; CB 12 34
	add	0x1234,x	; DB 12 34
	add	0x5A,x		; EB 5A
	add	,x		; FB
	jmp	0x5A		; BC 5A
	jmp	0x1234		; CC 12 34
	jmp	0x1234,x	; DC 12 34
	jmp	0x5A,x		; EC 5A
	jmp	,x		; FC
	jsr	0x5A		; BD 5A
	jsr	0x1234		; CD 12 34
	jsr	0x1234,x	; DD 12 34
	jsr	0x5A,x		; ED 5A
	jsr	,x		; FD
	ldx	#0x5A		; AE 5A
	ldx	0x5A		; BE 5A
	ldx	0x1234		; CE 12 34
	ldx	0x1234,x	; DE 12 34
	ldx	0x5A,x		; EE 5A
	ldx	,x		; FE
	stx	0x5A		; BF 5A
	stx	0x1234		; CF 12 34
	stx	0x1234,x	; DF 12 34
	stx	0x5A,x		; EF 5A
	stx	,x		; FF

; Immediates at 0, the maximum, one past it (masked, by hand) and negative; offsets at their limits.
	lda	#0		; A6 00
	lda	#0xFF		; A6 FF
	lda	#0x100		; A6 00   by hand
	lda	#-1		; A6 FF
	ldx	#-128		; AE 80
	lda	0,x		; E6 00   by hand, an offset of 0 keeps its byte (dasm writes F6)
	lda	0xFF,x		; E6 FF
	lda	0x100,x		; D6 01 00
	lda	0xFFFF,x	; D6 FF FF
	lda	-1,x		; D6 FF FF   a negative offset takes the 16-bit form
	lda	0xFF		; B6 FF
	lda	0x100		; C6 01 00
	lda	0xFFFF		; C6 FF FF
	lda	*0xFF		; B6 FF
	lda	*0x12,x		; E6 12
	lda	zp+5		; B6 05   a label of the .setdp area
	lda	#<lab		; A6 34
	lda	#>lab		; A6 12
	lda	<#lab		; A6 34   '<#' is '#<'
	lda	>#lab		; A6 12
	jmp	lab		; CC 12 34
	jsr	lab,x		; DD 12 34

; Bit set and clear, every bit number.
	bset	#0,0x5A		; 10 5A
	bclr	#0,0x5A		; 11 5A
	bset	#1,0x5A		; 12 5A
	bclr	#1,0x5A		; 13 5A
	bset	#2,0x5A		; 14 5A
	bclr	#2,0x5A		; 15 5A
	bset	#3,0x5A		; 16 5A
	bclr	#3,0x5A		; 17 5A
	bset	#4,0x5A		; 18 5A
	bclr	#4,0x5A		; 19 5A
	bset	#5,0x5A		; 1A 5A
	bclr	#5,0x5A		; 1B 5A
	bset	#6,0x5A		; 1C 5A
	bclr	#6,0x5A		; 1D 5A
	bset	#7,0x5A		; 1E 5A
	bclr	#7,0x5A		; 1F 5A
	bset	#7,*0xFF	; 1E FF

; Bit test and branch, every bit number; the displacement counts from the next statement.
	brset	#0,0x5A,.	; 00 5A FD
	brclr	#0,0x5A,.+3	; 01 5A 00
	brset	#1,0x5A,.	; 02 5A FD
	brclr	#1,0x5A,.+3	; 03 5A 00
	brset	#2,0x5A,.	; 04 5A FD
	brclr	#2,0x5A,.+3	; 05 5A 00
	brset	#3,0x5A,.	; 06 5A FD
	brclr	#3,0x5A,.+3	; 07 5A 00
	brset	#4,0x5A,.	; 08 5A FD
	brclr	#4,0x5A,.+3	; 09 5A 00
	brset	#5,0x5A,.	; 0A 5A FD
	brclr	#5,0x5A,.+3	; 0B 5A 00
	brset	#6,0x5A,.	; 0C 5A FD
	brclr	#6,0x5A,.+3	; 0D 5A 00
	brset	#7,0x5A,.	; 0E 5A FD
	brclr	#7,0x5A,.+3	; 0F 5A 00

; Branches, every mnemonic; then both ends of the range, backward and forward.
	bra	.		; 20 FE
	brn	.		; 21 FE
	bhi	.		; 22 FE
	bls	.		; 23 FE
	bcc	.		; 24 FE
	bhs	.		; 24 FE
	bcs	.		; 25 FE
	blo	.		; 25 FE
	bne	.		; 26 FE
	beq	.		; 27 FE
	bhcc	.		; 28 FE
	bhcs	.		; 29 FE
	bpl	.		; 2A FE
	bmi	.		; 2B FE
	bmc	.		; 2C FE
	bms	.		; 2D FE
	bil	.		; 2E FE
	bih	.		; 2F FE
	bsr	.		; AD FE
back:	nop			; 9D
	.blkb	125
	bra	back		; 20 80   -128
	bra	fwd		; 20 7F   +127
	.blkb	122
	brset	#1,0x10,fwd2	; 02 10 7F   +127
	.blkb	2
fwd:	nop			; 9D
	.blkb	124
fwd2:	nop			; 9D
	.blkb	124
	brclr	#2,0x10,fwd2	; 05 10 80   -128
	bsr	fwd2+2		; AD 80   -128


; mul, in every variant.
	mul			; 42

lab	=	0x1234
