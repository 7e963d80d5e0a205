; Expected bytes: acme 0.97 (!cpu 6502) for the 6502 subset; the 740's own from the 740 family opcode map, checked with da65 --cpu m740.
	.area	ZP (abs)
	.org	0
zpv:	.blkb	0x80
	.area	_CODE
	.setdp	0,ZP
	brk                             ; 00
	clc                             ; 18
	cld                             ; D8
	cli                             ; 58
	clv                             ; B8
	dex                             ; CA
	dey                             ; 88
	inx                             ; E8
	iny                             ; C8
	nop                             ; EA
	pha                             ; 48
	php                             ; 08
	pla                             ; 68
	plp                             ; 28
	rti                             ; 40
	rts                             ; 60
	sec                             ; 38
	sed                             ; F8
	sei                             ; 78
	tax                             ; AA
	tay                             ; A8
	tsx                             ; BA
	txa                             ; 8A
	txs                             ; 9A
	tya                             ; 98
	asla                            ; 0A
	lsra                            ; 4A
	rola                            ; 2A
	rora                            ; 6A
	deca                            ; 1A
	inca                            ; 3A
	clt                             ; 12
	set                             ; 32
	stp                             ; 42
	wit                             ; C2
	slw                             ; C2
	fst                             ; E2
	adc	#0x12                   ; 69 12
	adc	#0xFF                   ; 69 FF
	adc	#-1                     ; 69 FF
	adc	0x12                    ; 65 12
	adc	*0x12                   ; 65 12
	adc	zpv+2                   ; 65 02
	adc	0x12,x                  ; 75 12
	adc	*0x12,x                 ; 75 12
	adc	0x12,y                  ; 79 12 00
	adc	0x1234                  ; 6D 34 12
	adc	0x1234,x                ; 7D 34 12
	adc	0x1234,y                ; 79 34 12
	adc	[0x12,x]                ; 61 12
	adc	[*0x12,x]               ; 61 12
	adc	[0x12],y                ; 71 12
	and	#0x12                   ; 29 12
	and	#0xFF                   ; 29 FF
	and	#-1                     ; 29 FF
	and	0x12                    ; 25 12
	and	*0x12                   ; 25 12
	and	zpv+2                   ; 25 02
	and	0x12,x                  ; 35 12
	and	*0x12,x                 ; 35 12
	and	0x12,y                  ; 39 12 00
	and	0x1234                  ; 2D 34 12
	and	0x1234,x                ; 3D 34 12
	and	0x1234,y                ; 39 34 12
	and	[0x12,x]                ; 21 12
	and	[*0x12,x]               ; 21 12
	and	[0x12],y                ; 31 12
	cmp	#0x12                   ; C9 12
	cmp	#0xFF                   ; C9 FF
	cmp	#-1                     ; C9 FF
	cmp	0x12                    ; C5 12
	cmp	*0x12                   ; C5 12
	cmp	zpv+2                   ; C5 02
	cmp	0x12,x                  ; D5 12
	cmp	*0x12,x                 ; D5 12
	cmp	0x12,y                  ; D9 12 00
	cmp	0x1234                  ; CD 34 12
	cmp	0x1234,x                ; DD 34 12
	cmp	0x1234,y                ; D9 34 12
	cmp	[0x12,x]                ; C1 12
	cmp	[*0x12,x]               ; C1 12
	cmp	[0x12],y                ; D1 12
	eor	#0x12                   ; 49 12
	eor	#0xFF                   ; 49 FF
	eor	#-1                     ; 49 FF
	eor	0x12                    ; 45 12
	eor	*0x12                   ; 45 12
	eor	zpv+2                   ; 45 02
	eor	0x12,x                  ; 55 12
	eor	*0x12,x                 ; 55 12
	eor	0x12,y                  ; 59 12 00
	eor	0x1234                  ; 4D 34 12
	eor	0x1234,x                ; 5D 34 12
	eor	0x1234,y                ; 59 34 12
	eor	[0x12,x]                ; 41 12
	eor	[*0x12,x]               ; 41 12
	eor	[0x12],y                ; 51 12
	lda	#0x12                   ; A9 12
	lda	#0xFF                   ; A9 FF
	lda	#-1                     ; A9 FF
	lda	0x12                    ; A5 12
	lda	*0x12                   ; A5 12
	lda	zpv+2                   ; A5 02
	lda	0x12,x                  ; B5 12
	lda	*0x12,x                 ; B5 12
	lda	0x12,y                  ; B9 12 00
	lda	0x1234                  ; AD 34 12
	lda	0x1234,x                ; BD 34 12
	lda	0x1234,y                ; B9 34 12
	lda	[0x12,x]                ; A1 12
	lda	[*0x12,x]               ; A1 12
	lda	[0x12],y                ; B1 12
	ora	#0x12                   ; 09 12
	ora	#0xFF                   ; 09 FF
	ora	#-1                     ; 09 FF
	ora	0x12                    ; 05 12
	ora	*0x12                   ; 05 12
	ora	zpv+2                   ; 05 02
	ora	0x12,x                  ; 15 12
	ora	*0x12,x                 ; 15 12
	ora	0x12,y                  ; 19 12 00
	ora	0x1234                  ; 0D 34 12
	ora	0x1234,x                ; 1D 34 12
	ora	0x1234,y                ; 19 34 12
	ora	[0x12,x]                ; 01 12
	ora	[*0x12,x]               ; 01 12
	ora	[0x12],y                ; 11 12
	sbc	#0x12                   ; E9 12
	sbc	#0xFF                   ; E9 FF
	sbc	#-1                     ; E9 FF
	sbc	0x12                    ; E5 12
	sbc	*0x12                   ; E5 12
	sbc	zpv+2                   ; E5 02
	sbc	0x12,x                  ; F5 12
	sbc	*0x12,x                 ; F5 12
	sbc	0x12,y                  ; F9 12 00
	sbc	0x1234                  ; ED 34 12
	sbc	0x1234,x                ; FD 34 12
	sbc	0x1234,y                ; F9 34 12
	sbc	[0x12,x]                ; E1 12
	sbc	[*0x12,x]               ; E1 12
	sbc	[0x12],y                ; F1 12
	sta	0x12                    ; 85 12
	sta	*0x12                   ; 85 12
	sta	zpv+2                   ; 85 02
	sta	0x12,x                  ; 95 12
	sta	*0x12,x                 ; 95 12
	sta	0x12,y                  ; 99 12 00
	sta	0x1234                  ; 8D 34 12
	sta	0x1234,x                ; 9D 34 12
	sta	0x1234,y                ; 99 34 12
	sta	[0x12,x]                ; 81 12
	sta	[*0x12,x]               ; 81 12
	sta	[0x12],y                ; 91 12
	adca	#0x12                   ; 69 12
	adca	#0xFF                   ; 69 FF
	adca	#-1                     ; 69 FF
	adca	0x12                    ; 65 12
	adca	*0x12                   ; 65 12
	adca	zpv+2                   ; 65 02
	adca	0x12,x                  ; 75 12
	adca	*0x12,x                 ; 75 12
	adca	0x12,y                  ; 79 12 00
	adca	0x1234                  ; 6D 34 12
	adca	0x1234,x                ; 7D 34 12
	adca	0x1234,y                ; 79 34 12
	adca	[0x12,x]                ; 61 12
	adca	[*0x12,x]               ; 61 12
	adca	[0x12],y                ; 71 12
	anda	#0x12                   ; 29 12
	anda	#0xFF                   ; 29 FF
	anda	#-1                     ; 29 FF
	anda	0x12                    ; 25 12
	anda	*0x12                   ; 25 12
	anda	zpv+2                   ; 25 02
	anda	0x12,x                  ; 35 12
	anda	*0x12,x                 ; 35 12
	anda	0x12,y                  ; 39 12 00
	anda	0x1234                  ; 2D 34 12
	anda	0x1234,x                ; 3D 34 12
	anda	0x1234,y                ; 39 34 12
	anda	[0x12,x]                ; 21 12
	anda	[*0x12,x]               ; 21 12
	anda	[0x12],y                ; 31 12
	cmpa	#0x12                   ; C9 12
	cmpa	#0xFF                   ; C9 FF
	cmpa	#-1                     ; C9 FF
	cmpa	0x12                    ; C5 12
	cmpa	*0x12                   ; C5 12
	cmpa	zpv+2                   ; C5 02
	cmpa	0x12,x                  ; D5 12
	cmpa	*0x12,x                 ; D5 12
	cmpa	0x12,y                  ; D9 12 00
	cmpa	0x1234                  ; CD 34 12
	cmpa	0x1234,x                ; DD 34 12
	cmpa	0x1234,y                ; D9 34 12
	cmpa	[0x12,x]                ; C1 12
	cmpa	[*0x12,x]               ; C1 12
	cmpa	[0x12],y                ; D1 12
	eora	#0x12                   ; 49 12
	eora	#0xFF                   ; 49 FF
	eora	#-1                     ; 49 FF
	eora	0x12                    ; 45 12
	eora	*0x12                   ; 45 12
	eora	zpv+2                   ; 45 02
	eora	0x12,x                  ; 55 12
	eora	*0x12,x                 ; 55 12
	eora	0x12,y                  ; 59 12 00
	eora	0x1234                  ; 4D 34 12
	eora	0x1234,x                ; 5D 34 12
	eora	0x1234,y                ; 59 34 12
	eora	[0x12,x]                ; 41 12
	eora	[*0x12,x]               ; 41 12
	eora	[0x12],y                ; 51 12
	ldaa	#0x12                   ; A9 12
	ldaa	#0xFF                   ; A9 FF
	ldaa	#-1                     ; A9 FF
	ldaa	0x12                    ; A5 12
	ldaa	*0x12                   ; A5 12
	ldaa	zpv+2                   ; A5 02
	ldaa	0x12,x                  ; B5 12
	ldaa	*0x12,x                 ; B5 12
	ldaa	0x12,y                  ; B9 12 00
	ldaa	0x1234                  ; AD 34 12
	ldaa	0x1234,x                ; BD 34 12
	ldaa	0x1234,y                ; B9 34 12
	ldaa	[0x12,x]                ; A1 12
	ldaa	[*0x12,x]               ; A1 12
	ldaa	[0x12],y                ; B1 12
	oraa	#0x12                   ; 09 12
	oraa	#0xFF                   ; 09 FF
	oraa	#-1                     ; 09 FF
	oraa	0x12                    ; 05 12
	oraa	*0x12                   ; 05 12
	oraa	zpv+2                   ; 05 02
	oraa	0x12,x                  ; 15 12
	oraa	*0x12,x                 ; 15 12
	oraa	0x12,y                  ; 19 12 00
	oraa	0x1234                  ; 0D 34 12
	oraa	0x1234,x                ; 1D 34 12
	oraa	0x1234,y                ; 19 34 12
	oraa	[0x12,x]                ; 01 12
	oraa	[*0x12,x]               ; 01 12
	oraa	[0x12],y                ; 11 12
	sbca	#0x12                   ; E9 12
	sbca	#0xFF                   ; E9 FF
	sbca	#-1                     ; E9 FF
	sbca	0x12                    ; E5 12
	sbca	*0x12                   ; E5 12
	sbca	zpv+2                   ; E5 02
	sbca	0x12,x                  ; F5 12
	sbca	*0x12,x                 ; F5 12
	sbca	0x12,y                  ; F9 12 00
	sbca	0x1234                  ; ED 34 12
	sbca	0x1234,x                ; FD 34 12
	sbca	0x1234,y                ; F9 34 12
	sbca	[0x12,x]                ; E1 12
	sbca	[*0x12,x]               ; E1 12
	sbca	[0x12],y                ; F1 12
	staa	0x12                    ; 85 12
	staa	*0x12                   ; 85 12
	staa	zpv+2                   ; 85 02
	staa	0x12,x                  ; 95 12
	staa	*0x12,x                 ; 95 12
	staa	0x12,y                  ; 99 12 00
	staa	0x1234                  ; 8D 34 12
	staa	0x1234,x                ; 9D 34 12
	staa	0x1234,y                ; 99 34 12
	staa	[0x12,x]                ; 81 12
	staa	[*0x12,x]               ; 81 12
	staa	[0x12],y                ; 91 12
	asl	a                       ; 0A
	lsr	a                       ; 4A
	rol	a                       ; 2A
	ror	a                       ; 6A
	asl	0x12                    ; 06 12
	asl	0x12,x                  ; 16 12
	asl	0x1234                  ; 0E 34 12
	asl	0x1234,x                ; 1E 34 12
	lsr	0x12                    ; 46 12
	lsr	0x12,x                  ; 56 12
	lsr	0x1234                  ; 4E 34 12
	lsr	0x1234,x                ; 5E 34 12
	rol	0x12                    ; 26 12
	rol	0x12,x                  ; 36 12
	rol	0x1234                  ; 2E 34 12
	rol	0x1234,x                ; 3E 34 12
	ror	0x12                    ; 66 12
	ror	0x12,x                  ; 76 12
	ror	0x1234                  ; 6E 34 12
	ror	0x1234,x                ; 7E 34 12
	dec	0x12                    ; C6 12
	dec	0x12,x                  ; D6 12
	dec	0x1234                  ; CE 34 12
	dec	0x1234,x                ; DE 34 12
	inc	0x12                    ; E6 12
	inc	0x12,x                  ; F6 12
	inc	0x1234                  ; EE 34 12
	inc	0x1234,x                ; FE 34 12
	dec	a                       ; 1A
	inc	a                       ; 3A
	bit	0x12                    ; 24 12
	bit	0x1234                  ; 2C 34 12
	cpx	#0x12                   ; E0 12
	cpx	0x12                    ; E4 12
	cpx	0x1234                  ; EC 34 12
	cpy	#0x12                   ; C0 12
	cpy	0x12                    ; C4 12
	cpy	0x1234                  ; CC 34 12
	cmpx	#0x12                   ; E0 12
	cmpx	0x12                    ; E4 12
	cmpx	0x1234                  ; EC 34 12
	cmpy	#0x12                   ; C0 12
	cmpy	0x12                    ; C4 12
	cmpy	0x1234                  ; CC 34 12
	ldx	#0x12                   ; A2 12
	ldx	0x12                    ; A6 12
	ldx	0x12,y                  ; B6 12
	ldx	0x1234                  ; AE 34 12
	ldx	0x1234,y                ; BE 34 12
	stx	0x12                    ; 86 12
	stx	0x12,y                  ; 96 12
	stx	*0x12,y                 ; 96 12
	stx	0x1234                  ; 8E 34 12
	ldy	#0x12                   ; A0 12
	ldy	0x12                    ; A4 12
	ldy	0x12,x                  ; B4 12
	ldy	0x1234                  ; AC 34 12
	ldy	0x1234,x                ; BC 34 12
	sty	0x12                    ; 84 12
	sty	0x12,x                  ; 94 12
	sty	0x1234                  ; 8C 34 12
	jsr	0x1234                  ; 20 34 12
	jsr	0x12                    ; 20 12 00
	jsr	[0x12]                  ; 02 12
	jsr	[*0x12]                 ; 02 12
	jsr	\0xFF10                 ; 22 10
	jsr	\0x34                   ; 22 34
	jmp	0x1234                  ; 4C 34 12
	jmp	0x12                    ; 4C 12 00
	jmp	[0x12]                  ; B2 12
	jmp	[0x1234]                ; 6C 34 12
	com	0x12                    ; 44 12
	com	*0x12                   ; 44 12
	tst	0x12                    ; 64 12
	tst	*0x12                   ; 64 12
	rrf	0x12                    ; 82 12
	rrf	*0x12                   ; 82 12
	mul	0x12,x                  ; 62 12
	mul	*0x12,x                 ; 62 12
	div	0x12,x                  ; E2 12
	div	*0x12,x                 ; E2 12
	ldm	#0x5A,0x12              ; 3C 5A 12
	ldm	#0xFF,*0x12             ; 3C FF 12
	seb	0,a                     ; 0B
	clb	0,a                     ; 1B
	seb	0,0x12                  ; 0F 12
	clb	0,*0x12                 ; 1F 12
	seb	1,a                     ; 2B
	clb	1,a                     ; 3B
	seb	1,0x12                  ; 2F 12
	clb	1,*0x12                 ; 3F 12
	seb	2,a                     ; 4B
	clb	2,a                     ; 5B
	seb	2,0x12                  ; 4F 12
	clb	2,*0x12                 ; 5F 12
	seb	3,a                     ; 6B
	clb	3,a                     ; 7B
	seb	3,0x12                  ; 6F 12
	clb	3,*0x12                 ; 7F 12
	seb	4,a                     ; 8B
	clb	4,a                     ; 9B
	seb	4,0x12                  ; 8F 12
	clb	4,*0x12                 ; 9F 12
	seb	5,a                     ; AB
	clb	5,a                     ; BB
	seb	5,0x12                  ; AF 12
	clb	5,*0x12                 ; BF 12
	seb	6,a                     ; CB
	clb	6,a                     ; DB
	seb	6,0x12                  ; CF 12
	clb	6,*0x12                 ; DF 12
	seb	7,a                     ; EB
	clb	7,a                     ; FB
	seb	7,0x12                  ; EF 12
	clb	7,*0x12                 ; FF 12
	bbs	0,a,.                   ; 03 FE
	bbc	0,a,.+2                 ; 13 00
	bbs	0,0x12,.                ; 07 12 FD
	bbc	0,*0x12,.+3             ; 17 12 00
	bbs	1,a,.                   ; 23 FE
	bbc	1,a,.+2                 ; 33 00
	bbs	1,0x12,.                ; 27 12 FD
	bbc	1,*0x12,.+3             ; 37 12 00
	bbs	2,a,.                   ; 43 FE
	bbc	2,a,.+2                 ; 53 00
	bbs	2,0x12,.                ; 47 12 FD
	bbc	2,*0x12,.+3             ; 57 12 00
	bbs	3,a,.                   ; 63 FE
	bbc	3,a,.+2                 ; 73 00
	bbs	3,0x12,.                ; 67 12 FD
	bbc	3,*0x12,.+3             ; 77 12 00
	bbs	4,a,.                   ; 83 FE
	bbc	4,a,.+2                 ; 93 00
	bbs	4,0x12,.                ; 87 12 FD
	bbc	4,*0x12,.+3             ; 97 12 00
	bbs	5,a,.                   ; A3 FE
	bbc	5,a,.+2                 ; B3 00
	bbs	5,0x12,.                ; A7 12 FD
	bbc	5,*0x12,.+3             ; B7 12 00
	bbs	6,a,.                   ; C3 FE
	bbc	6,a,.+2                 ; D3 00
	bbs	6,0x12,.                ; C7 12 FD
	bbc	6,*0x12,.+3             ; D7 12 00
	bbs	7,a,.                   ; E3 FE
	bbc	7,a,.+2                 ; F3 00
	bbs	7,0x12,.                ; E7 12 FD
	bbc	7,*0x12,.+3             ; F7 12 00
	bpl	.                       ; 10 FE
	bpl	.+2                     ; 10 00
	bmi	.                       ; 30 FE
	bmi	.+2                     ; 30 00
	bvc	.                       ; 50 FE
	bvc	.+2                     ; 50 00
	bvs	.                       ; 70 FE
	bvs	.+2                     ; 70 00
	bra	.                       ; 80 FE
	bra	.+2                     ; 80 00
	bcc	.                       ; 90 FE
	bcc	.+2                     ; 90 00
	bhs	.                       ; 90 FE
	bhs	.+2                     ; 90 00
	bcs	.                       ; B0 FE
	bcs	.+2                     ; B0 00
	blo	.                       ; B0 FE
	blo	.+2                     ; B0 00
	bne	.                       ; D0 FE
	bne	.+2                     ; D0 00
	beq	.                       ; F0 FE
	beq	.+2                     ; F0 00
back:
	.blkb	126                     ; 00 00 00 00 00 00 00 00
	bpl	back                    ; 10 80
	bmi	fwd                     ; 30 7F
	.blkb	127                     ; 00 00 00 00 00 00 00 00
fwd:
	lda	<#0x1234                ; A9 34
	lda	>#0x1234                ; A9 12
	lda	#>0x1234                ; A9 12
	lda	0x12,x	nop             ; B5 12 EA
