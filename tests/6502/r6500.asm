; Expected bytes: acme 0.97 (!cpu 6502) assembling the same instructions, for the r6500 set.
	.r6500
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
	adc	#0x12                   ; 69 12
	adc	#0                      ; 69 00
	adc	#0xFF                   ; 69 FF
	adc	#-1                     ; 69 FF
	adc	(0x12,x)                ; 61 12
	adc	[0x12,x]                ; 61 12
	adc	(0x12),y                ; 71 12
	adc	[0x12],y                ; 71 12
	adc	0x1234                  ; 6D 34 12
	adc	0x12                    ; 65 12
	adc	*0x12                   ; 65 12
	adc	zpv+2                   ; 65 02
	adc	0x1234,x                ; 7D 34 12
	adc	0x12,x                  ; 75 12
	adc	*0x12,x                 ; 75 12
	adc	0x1234,y                ; 79 34 12
	adc	0x12,y                  ; 79 12 00
	and	#0x12                   ; 29 12
	and	#0                      ; 29 00
	and	#0xFF                   ; 29 FF
	and	#-1                     ; 29 FF
	and	(0x12,x)                ; 21 12
	and	[0x12,x]                ; 21 12
	and	(0x12),y                ; 31 12
	and	[0x12],y                ; 31 12
	and	0x1234                  ; 2D 34 12
	and	0x12                    ; 25 12
	and	*0x12                   ; 25 12
	and	zpv+2                   ; 25 02
	and	0x1234,x                ; 3D 34 12
	and	0x12,x                  ; 35 12
	and	*0x12,x                 ; 35 12
	and	0x1234,y                ; 39 34 12
	and	0x12,y                  ; 39 12 00
	cmp	#0x12                   ; C9 12
	cmp	#0                      ; C9 00
	cmp	#0xFF                   ; C9 FF
	cmp	#-1                     ; C9 FF
	cmp	(0x12,x)                ; C1 12
	cmp	[0x12,x]                ; C1 12
	cmp	(0x12),y                ; D1 12
	cmp	[0x12],y                ; D1 12
	cmp	0x1234                  ; CD 34 12
	cmp	0x12                    ; C5 12
	cmp	*0x12                   ; C5 12
	cmp	zpv+2                   ; C5 02
	cmp	0x1234,x                ; DD 34 12
	cmp	0x12,x                  ; D5 12
	cmp	*0x12,x                 ; D5 12
	cmp	0x1234,y                ; D9 34 12
	cmp	0x12,y                  ; D9 12 00
	eor	#0x12                   ; 49 12
	eor	#0                      ; 49 00
	eor	#0xFF                   ; 49 FF
	eor	#-1                     ; 49 FF
	eor	(0x12,x)                ; 41 12
	eor	[0x12,x]                ; 41 12
	eor	(0x12),y                ; 51 12
	eor	[0x12],y                ; 51 12
	eor	0x1234                  ; 4D 34 12
	eor	0x12                    ; 45 12
	eor	*0x12                   ; 45 12
	eor	zpv+2                   ; 45 02
	eor	0x1234,x                ; 5D 34 12
	eor	0x12,x                  ; 55 12
	eor	*0x12,x                 ; 55 12
	eor	0x1234,y                ; 59 34 12
	eor	0x12,y                  ; 59 12 00
	lda	#0x12                   ; A9 12
	lda	#0                      ; A9 00
	lda	#0xFF                   ; A9 FF
	lda	#-1                     ; A9 FF
	lda	(0x12,x)                ; A1 12
	lda	[0x12,x]                ; A1 12
	lda	(0x12),y                ; B1 12
	lda	[0x12],y                ; B1 12
	lda	0x1234                  ; AD 34 12
	lda	0x12                    ; A5 12
	lda	*0x12                   ; A5 12
	lda	zpv+2                   ; A5 02
	lda	0x1234,x                ; BD 34 12
	lda	0x12,x                  ; B5 12
	lda	*0x12,x                 ; B5 12
	lda	0x1234,y                ; B9 34 12
	lda	0x12,y                  ; B9 12 00
	ora	#0x12                   ; 09 12
	ora	#0                      ; 09 00
	ora	#0xFF                   ; 09 FF
	ora	#-1                     ; 09 FF
	ora	(0x12,x)                ; 01 12
	ora	[0x12,x]                ; 01 12
	ora	(0x12),y                ; 11 12
	ora	[0x12],y                ; 11 12
	ora	0x1234                  ; 0D 34 12
	ora	0x12                    ; 05 12
	ora	*0x12                   ; 05 12
	ora	zpv+2                   ; 05 02
	ora	0x1234,x                ; 1D 34 12
	ora	0x12,x                  ; 15 12
	ora	*0x12,x                 ; 15 12
	ora	0x1234,y                ; 19 34 12
	ora	0x12,y                  ; 19 12 00
	sbc	#0x12                   ; E9 12
	sbc	#0                      ; E9 00
	sbc	#0xFF                   ; E9 FF
	sbc	#-1                     ; E9 FF
	sbc	(0x12,x)                ; E1 12
	sbc	[0x12,x]                ; E1 12
	sbc	(0x12),y                ; F1 12
	sbc	[0x12],y                ; F1 12
	sbc	0x1234                  ; ED 34 12
	sbc	0x12                    ; E5 12
	sbc	*0x12                   ; E5 12
	sbc	zpv+2                   ; E5 02
	sbc	0x1234,x                ; FD 34 12
	sbc	0x12,x                  ; F5 12
	sbc	*0x12,x                 ; F5 12
	sbc	0x1234,y                ; F9 34 12
	sbc	0x12,y                  ; F9 12 00
	sta	(0x12,x)                ; 81 12
	sta	[0x12,x]                ; 81 12
	sta	(0x12),y                ; 91 12
	sta	[0x12],y                ; 91 12
	sta	0x1234                  ; 8D 34 12
	sta	0x12                    ; 85 12
	sta	*0x12                   ; 85 12
	sta	zpv+2                   ; 85 02
	sta	0x1234,x                ; 9D 34 12
	sta	0x12,x                  ; 95 12
	sta	*0x12,x                 ; 95 12
	sta	0x1234,y                ; 99 34 12
	sta	0x12,y                  ; 99 12 00
	asl                             ; 0A
	asl	a                       ; 0A
	asl	0x1234                  ; 0E 34 12
	asl	0x12                    ; 06 12
	asl	0x1234,x                ; 1E 34 12
	asl	0x12,x                  ; 16 12
	lsr                             ; 4A
	lsr	a                       ; 4A
	lsr	0x1234                  ; 4E 34 12
	lsr	0x12                    ; 46 12
	lsr	0x1234,x                ; 5E 34 12
	lsr	0x12,x                  ; 56 12
	rol                             ; 2A
	rol	a                       ; 2A
	rol	0x1234                  ; 2E 34 12
	rol	0x12                    ; 26 12
	rol	0x1234,x                ; 3E 34 12
	rol	0x12,x                  ; 36 12
	ror                             ; 6A
	ror	a                       ; 6A
	ror	0x1234                  ; 6E 34 12
	ror	0x12                    ; 66 12
	ror	0x1234,x                ; 7E 34 12
	ror	0x12,x                  ; 76 12
	dec	0x1234                  ; CE 34 12
	dec	0x12                    ; C6 12
	dec	0x1234,x                ; DE 34 12
	dec	0x12,x                  ; D6 12
	inc	0x1234                  ; EE 34 12
	inc	0x12                    ; E6 12
	inc	0x1234,x                ; FE 34 12
	inc	0x12,x                  ; F6 12
	bit	0x1234                  ; 2C 34 12
	bit	0x12                    ; 24 12
	cpx	#0x12                   ; E0 12
	cpx	0x1234                  ; EC 34 12
	cpx	0x12                    ; E4 12
	cpy	#0x12                   ; C0 12
	cpy	0x1234                  ; CC 34 12
	cpy	0x12                    ; C4 12
	ldx	#0x12                   ; A2 12
	ldx	0x1234                  ; AE 34 12
	ldx	0x12                    ; A6 12
	ldx	0x1234,y                ; BE 34 12
	ldx	0x12,y                  ; B6 12
	ldx	*0x12,y                 ; B6 12
	stx	0x1234                  ; 8E 34 12
	stx	0x12                    ; 86 12
	stx	0x12,y                  ; 96 12
	ldy	#0x12                   ; A0 12
	ldy	0x1234                  ; AC 34 12
	ldy	0x12                    ; A4 12
	ldy	0x1234,x                ; BC 34 12
	ldy	0x12,x                  ; B4 12
	sty	0x1234                  ; 8C 34 12
	sty	0x12                    ; 84 12
	sty	0x12,x                  ; 94 12
	jsr	0x1234                  ; 20 34 12
	jsr	0x12                    ; 20 12 00
	jmp	0x1234                  ; 4C 34 12
	jmp	0x12                    ; 4C 12 00
	jmp	(0x1234)                ; 6C 34 12
	jmp	[0x1234]                ; 6C 34 12
	bpl	.                       ; 10 FE
	bpl	.+2                     ; 10 00
	bmi	.                       ; 30 FE
	bmi	.+2                     ; 30 00
	bvc	.                       ; 50 FE
	bvc	.+2                     ; 50 00
	bvs	.                       ; 70 FE
	bvs	.+2                     ; 70 00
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
	lda	#<0x1234                ; A9 34
	lda	#>0x1234                ; A9 12
	lda	(0x10)+1                ; A5 11
	lda	[(0x10)+2],y            ; B1 12
	lda	0x12,x	nop             ; B5 12 EA
