; Expected bytes: acme 0.97 (!cpu r65c02) assembling the same instructions: the 65C02's own modes and mnemonics.
	.r65c02
	adc	(0x12)                  ; 72 12
	adc	[0x12]                  ; 72 12
	adc	(*0x12)                 ; 72 12
	and	(0x12)                  ; 32 12
	and	[0x12]                  ; 32 12
	and	(*0x12)                 ; 32 12
	cmp	(0x12)                  ; D2 12
	cmp	[0x12]                  ; D2 12
	cmp	(*0x12)                 ; D2 12
	eor	(0x12)                  ; 52 12
	eor	[0x12]                  ; 52 12
	eor	(*0x12)                 ; 52 12
	lda	(0x12)                  ; B2 12
	lda	[0x12]                  ; B2 12
	lda	(*0x12)                 ; B2 12
	ora	(0x12)                  ; 12 12
	ora	[0x12]                  ; 12 12
	ora	(*0x12)                 ; 12 12
	sbc	(0x12)                  ; F2 12
	sbc	[0x12]                  ; F2 12
	sbc	(*0x12)                 ; F2 12
	sta	(0x12)                  ; 92 12
	sta	[0x12]                  ; 92 12
	sta	(*0x12)                 ; 92 12
	bit	#0x12                   ; 89 12
	bit	0x1234,x                ; 3C 34 12
	bit	0x12,x                  ; 34 12
	dec                             ; 3A
	dec	a                       ; 3A
	inc                             ; 1A
	inc	a                       ; 1A
	jmp	(0x1234,x)              ; 7C 34 12
	jmp	[0x1234,x]              ; 7C 34 12
	jmp	(0x12,x)                ; 7C 12 00
	stz	0x1234                  ; 9C 34 12
	stz	0x1234,x                ; 9E 34 12
	stz	0x12                    ; 64 12
	stz	0x12,x                  ; 74 12
	trb	0x1234                  ; 1C 34 12
	trb	0x12                    ; 14 12
	tsb	0x1234                  ; 0C 34 12
	tsb	0x12                    ; 04 12
	bra	.                       ; 80 FE
	phx                             ; DA
	phy                             ; 5A
	plx                             ; FA
	ply                             ; 7A
	bbs2	0x12,.                  ; AF 12 FD
	rmb6	0x12                    ; 67 12
