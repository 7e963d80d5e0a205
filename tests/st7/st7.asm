; Expected bytes: by hand from the ST7 programming manual's opcode map (main page, columns
; 0-F by addressing mode, and the prefix pages 90 for Y, 91 for [ ] with Y, 92 for [ ] with X or
; none) and the instruction descriptions; displacements worked out beside the lines.
; Every row in every addressing form: short, long, '*', .b/.w, X/Y, [ ] against [ ].w, ([ ],R),
; register transfers, relative branches at both limits, bit numbers 0 -> 7, immediates at limits.
	.area	CODE (ABS)
	.org	0x1000
; Type 64, and cp and ld with A: A with every source.
	sub	a,#0x55	; A0 55
	sub	a,#0	; A0 00
	sub	a,#255	; A0 FF
	sub	a,#-128	; A0 80
	sub	a,#-1	; A0 FF
	sub	a,0x10	; B0 10
	sub	a,*0x10	; B0 10
	sub	a,0xFF	; B0 FF
	sub	a,0x100	; C0 01 00
	sub	a,0x1234	; C0 12 34
	sub	a,(x)	; F0
	sub	a,(0x10,x)	; E0 10
	sub	a,(*0x10,x)	; E0 10
	sub	a,(0x10,x).b	; E0 10
	sub	a,(0x10,x).w	; D0 00 10
	sub	a,(0x1234,x)	; D0 12 34
	sub	a,([0x10],x)	; 92 E0 10
	sub	a,([*0x10],x)	; 92 E0 10
	sub	a,([0x10].w,x)	; 92 D0 10
	sub	a,([0x10],x).w	; 92 D0 10
	sub	a,([0x10].b,x)	; 92 E0 10
	sub	a,(y)	; 90 F0
	sub	a,(0x10,y)	; 90 E0 10
	sub	a,(*0x10,y)	; 90 E0 10
	sub	a,(0x10,y).b	; 90 E0 10
	sub	a,(0x10,y).w	; 90 D0 00 10
	sub	a,(0x1234,y)	; 90 D0 12 34
	sub	a,([0x10],y)	; 91 E0 10
	sub	a,([*0x10],y)	; 91 E0 10
	sub	a,([0x10].w,y)	; 91 D0 10
	sub	a,([0x10],y).w	; 91 D0 10
	sub	a,([0x10].b,y)	; 91 E0 10
	sub	a,[0x10]	; 92 B0 10
	sub	a,[*0x10]	; 92 B0 10
	sub	a,[0x10].b	; 92 B0 10
	sub	a,[0x10].w	; 92 C0 10
	sub	a,[0xFF]	; 92 B0 FF
	cp	a,#0x55	; A1 55
	cp	a,#0	; A1 00
	cp	a,#255	; A1 FF
	cp	a,#-128	; A1 80
	cp	a,#-1	; A1 FF
	cp	a,0x10	; B1 10
	cp	a,*0x10	; B1 10
	cp	a,0xFF	; B1 FF
	cp	a,0x100	; C1 01 00
	cp	a,0x1234	; C1 12 34
	cp	a,(x)	; F1
	cp	a,(0x10,x)	; E1 10
	cp	a,(*0x10,x)	; E1 10
	cp	a,(0x10,x).b	; E1 10
	cp	a,(0x10,x).w	; D1 00 10
	cp	a,(0x1234,x)	; D1 12 34
	cp	a,([0x10],x)	; 92 E1 10
	cp	a,([*0x10],x)	; 92 E1 10
	cp	a,([0x10].w,x)	; 92 D1 10
	cp	a,([0x10],x).w	; 92 D1 10
	cp	a,([0x10].b,x)	; 92 E1 10
	cp	a,(y)	; 90 F1
	cp	a,(0x10,y)	; 90 E1 10
	cp	a,(*0x10,y)	; 90 E1 10
	cp	a,(0x10,y).b	; 90 E1 10
	cp	a,(0x10,y).w	; 90 D1 00 10
	cp	a,(0x1234,y)	; 90 D1 12 34
	cp	a,([0x10],y)	; 91 E1 10
	cp	a,([*0x10],y)	; 91 E1 10
	cp	a,([0x10].w,y)	; 91 D1 10
	cp	a,([0x10],y).w	; 91 D1 10
	cp	a,([0x10].b,y)	; 91 E1 10
	cp	a,[0x10]	; 92 B1 10
	cp	a,[*0x10]	; 92 B1 10
	cp	a,[0x10].b	; 92 B1 10
	cp	a,[0x10].w	; 92 C1 10
	cp	a,[0xFF]	; 92 B1 FF
	sbc	a,#0x55	; A2 55
	sbc	a,#0	; A2 00
	sbc	a,#255	; A2 FF
	sbc	a,#-128	; A2 80
	sbc	a,#-1	; A2 FF
	sbc	a,0x10	; B2 10
	sbc	a,*0x10	; B2 10
	sbc	a,0xFF	; B2 FF
	sbc	a,0x100	; C2 01 00
	sbc	a,0x1234	; C2 12 34
	sbc	a,(x)	; F2
	sbc	a,(0x10,x)	; E2 10
	sbc	a,(*0x10,x)	; E2 10
	sbc	a,(0x10,x).b	; E2 10
	sbc	a,(0x10,x).w	; D2 00 10
	sbc	a,(0x1234,x)	; D2 12 34
	sbc	a,([0x10],x)	; 92 E2 10
	sbc	a,([*0x10],x)	; 92 E2 10
	sbc	a,([0x10].w,x)	; 92 D2 10
	sbc	a,([0x10],x).w	; 92 D2 10
	sbc	a,([0x10].b,x)	; 92 E2 10
	sbc	a,(y)	; 90 F2
	sbc	a,(0x10,y)	; 90 E2 10
	sbc	a,(*0x10,y)	; 90 E2 10
	sbc	a,(0x10,y).b	; 90 E2 10
	sbc	a,(0x10,y).w	; 90 D2 00 10
	sbc	a,(0x1234,y)	; 90 D2 12 34
	sbc	a,([0x10],y)	; 91 E2 10
	sbc	a,([*0x10],y)	; 91 E2 10
	sbc	a,([0x10].w,y)	; 91 D2 10
	sbc	a,([0x10],y).w	; 91 D2 10
	sbc	a,([0x10].b,y)	; 91 E2 10
	sbc	a,[0x10]	; 92 B2 10
	sbc	a,[*0x10]	; 92 B2 10
	sbc	a,[0x10].b	; 92 B2 10
	sbc	a,[0x10].w	; 92 C2 10
	sbc	a,[0xFF]	; 92 B2 FF
	and	a,#0x55	; A4 55
	and	a,#0	; A4 00
	and	a,#255	; A4 FF
	and	a,#-128	; A4 80
	and	a,#-1	; A4 FF
	and	a,0x10	; B4 10
	and	a,*0x10	; B4 10
	and	a,0xFF	; B4 FF
	and	a,0x100	; C4 01 00
	and	a,0x1234	; C4 12 34
	and	a,(x)	; F4
	and	a,(0x10,x)	; E4 10
	and	a,(*0x10,x)	; E4 10
	and	a,(0x10,x).b	; E4 10
	and	a,(0x10,x).w	; D4 00 10
	and	a,(0x1234,x)	; D4 12 34
	and	a,([0x10],x)	; 92 E4 10
	and	a,([*0x10],x)	; 92 E4 10
	and	a,([0x10].w,x)	; 92 D4 10
	and	a,([0x10],x).w	; 92 D4 10
	and	a,([0x10].b,x)	; 92 E4 10
	and	a,(y)	; 90 F4
	and	a,(0x10,y)	; 90 E4 10
	and	a,(*0x10,y)	; 90 E4 10
	and	a,(0x10,y).b	; 90 E4 10
	and	a,(0x10,y).w	; 90 D4 00 10
	and	a,(0x1234,y)	; 90 D4 12 34
	and	a,([0x10],y)	; 91 E4 10
	and	a,([*0x10],y)	; 91 E4 10
	and	a,([0x10].w,y)	; 91 D4 10
	and	a,([0x10],y).w	; 91 D4 10
	and	a,([0x10].b,y)	; 91 E4 10
	and	a,[0x10]	; 92 B4 10
	and	a,[*0x10]	; 92 B4 10
	and	a,[0x10].b	; 92 B4 10
	and	a,[0x10].w	; 92 C4 10
	and	a,[0xFF]	; 92 B4 FF
	bcp	a,#0x55	; A5 55
	bcp	a,#0	; A5 00
	bcp	a,#255	; A5 FF
	bcp	a,#-128	; A5 80
	bcp	a,#-1	; A5 FF
	bcp	a,0x10	; B5 10
	bcp	a,*0x10	; B5 10
	bcp	a,0xFF	; B5 FF
	bcp	a,0x100	; C5 01 00
	bcp	a,0x1234	; C5 12 34
	bcp	a,(x)	; F5
	bcp	a,(0x10,x)	; E5 10
	bcp	a,(*0x10,x)	; E5 10
	bcp	a,(0x10,x).b	; E5 10
	bcp	a,(0x10,x).w	; D5 00 10
	bcp	a,(0x1234,x)	; D5 12 34
	bcp	a,([0x10],x)	; 92 E5 10
	bcp	a,([*0x10],x)	; 92 E5 10
	bcp	a,([0x10].w,x)	; 92 D5 10
	bcp	a,([0x10],x).w	; 92 D5 10
	bcp	a,([0x10].b,x)	; 92 E5 10
	bcp	a,(y)	; 90 F5
	bcp	a,(0x10,y)	; 90 E5 10
	bcp	a,(*0x10,y)	; 90 E5 10
	bcp	a,(0x10,y).b	; 90 E5 10
	bcp	a,(0x10,y).w	; 90 D5 00 10
	bcp	a,(0x1234,y)	; 90 D5 12 34
	bcp	a,([0x10],y)	; 91 E5 10
	bcp	a,([*0x10],y)	; 91 E5 10
	bcp	a,([0x10].w,y)	; 91 D5 10
	bcp	a,([0x10],y).w	; 91 D5 10
	bcp	a,([0x10].b,y)	; 91 E5 10
	bcp	a,[0x10]	; 92 B5 10
	bcp	a,[*0x10]	; 92 B5 10
	bcp	a,[0x10].b	; 92 B5 10
	bcp	a,[0x10].w	; 92 C5 10
	bcp	a,[0xFF]	; 92 B5 FF
	ld	a,#0x55	; A6 55
	ld	a,#0	; A6 00
	ld	a,#255	; A6 FF
	ld	a,#-128	; A6 80
	ld	a,#-1	; A6 FF
	ld	a,0x10	; B6 10
	ld	a,*0x10	; B6 10
	ld	a,0xFF	; B6 FF
	ld	a,0x100	; C6 01 00
	ld	a,0x1234	; C6 12 34
	ld	a,(x)	; F6
	ld	a,(0x10,x)	; E6 10
	ld	a,(*0x10,x)	; E6 10
	ld	a,(0x10,x).b	; E6 10
	ld	a,(0x10,x).w	; D6 00 10
	ld	a,(0x1234,x)	; D6 12 34
	ld	a,([0x10],x)	; 92 E6 10
	ld	a,([*0x10],x)	; 92 E6 10
	ld	a,([0x10].w,x)	; 92 D6 10
	ld	a,([0x10],x).w	; 92 D6 10
	ld	a,([0x10].b,x)	; 92 E6 10
	ld	a,(y)	; 90 F6
	ld	a,(0x10,y)	; 90 E6 10
	ld	a,(*0x10,y)	; 90 E6 10
	ld	a,(0x10,y).b	; 90 E6 10
	ld	a,(0x10,y).w	; 90 D6 00 10
	ld	a,(0x1234,y)	; 90 D6 12 34
	ld	a,([0x10],y)	; 91 E6 10
	ld	a,([*0x10],y)	; 91 E6 10
	ld	a,([0x10].w,y)	; 91 D6 10
	ld	a,([0x10],y).w	; 91 D6 10
	ld	a,([0x10].b,y)	; 91 E6 10
	ld	a,[0x10]	; 92 B6 10
	ld	a,[*0x10]	; 92 B6 10
	ld	a,[0x10].b	; 92 B6 10
	ld	a,[0x10].w	; 92 C6 10
	ld	a,[0xFF]	; 92 B6 FF
	xor	a,#0x55	; A8 55
	xor	a,#0	; A8 00
	xor	a,#255	; A8 FF
	xor	a,#-128	; A8 80
	xor	a,#-1	; A8 FF
	xor	a,0x10	; B8 10
	xor	a,*0x10	; B8 10
	xor	a,0xFF	; B8 FF
	xor	a,0x100	; C8 01 00
	xor	a,0x1234	; C8 12 34
	xor	a,(x)	; F8
	xor	a,(0x10,x)	; E8 10
	xor	a,(*0x10,x)	; E8 10
	xor	a,(0x10,x).b	; E8 10
	xor	a,(0x10,x).w	; D8 00 10
	xor	a,(0x1234,x)	; D8 12 34
	xor	a,([0x10],x)	; 92 E8 10
	xor	a,([*0x10],x)	; 92 E8 10
	xor	a,([0x10].w,x)	; 92 D8 10
	xor	a,([0x10],x).w	; 92 D8 10
	xor	a,([0x10].b,x)	; 92 E8 10
	xor	a,(y)	; 90 F8
	xor	a,(0x10,y)	; 90 E8 10
	xor	a,(*0x10,y)	; 90 E8 10
	xor	a,(0x10,y).b	; 90 E8 10
	xor	a,(0x10,y).w	; 90 D8 00 10
	xor	a,(0x1234,y)	; 90 D8 12 34
	xor	a,([0x10],y)	; 91 E8 10
	xor	a,([*0x10],y)	; 91 E8 10
	xor	a,([0x10].w,y)	; 91 D8 10
	xor	a,([0x10],y).w	; 91 D8 10
	xor	a,([0x10].b,y)	; 91 E8 10
	xor	a,[0x10]	; 92 B8 10
	xor	a,[*0x10]	; 92 B8 10
	xor	a,[0x10].b	; 92 B8 10
	xor	a,[0x10].w	; 92 C8 10
	xor	a,[0xFF]	; 92 B8 FF
	adc	a,#0x55	; A9 55
	adc	a,#0	; A9 00
	adc	a,#255	; A9 FF
	adc	a,#-128	; A9 80
	adc	a,#-1	; A9 FF
	adc	a,0x10	; B9 10
	adc	a,*0x10	; B9 10
	adc	a,0xFF	; B9 FF
	adc	a,0x100	; C9 01 00
	adc	a,0x1234	; C9 12 34
	adc	a,(x)	; F9
	adc	a,(0x10,x)	; E9 10
	adc	a,(*0x10,x)	; E9 10
	adc	a,(0x10,x).b	; E9 10
	adc	a,(0x10,x).w	; D9 00 10
	adc	a,(0x1234,x)	; D9 12 34
	adc	a,([0x10],x)	; 92 E9 10
	adc	a,([*0x10],x)	; 92 E9 10
	adc	a,([0x10].w,x)	; 92 D9 10
	adc	a,([0x10],x).w	; 92 D9 10
	adc	a,([0x10].b,x)	; 92 E9 10
	adc	a,(y)	; 90 F9
	adc	a,(0x10,y)	; 90 E9 10
	adc	a,(*0x10,y)	; 90 E9 10
	adc	a,(0x10,y).b	; 90 E9 10
	adc	a,(0x10,y).w	; 90 D9 00 10
	adc	a,(0x1234,y)	; 90 D9 12 34
	adc	a,([0x10],y)	; 91 E9 10
	adc	a,([*0x10],y)	; 91 E9 10
	adc	a,([0x10].w,y)	; 91 D9 10
	adc	a,([0x10],y).w	; 91 D9 10
	adc	a,([0x10].b,y)	; 91 E9 10
	adc	a,[0x10]	; 92 B9 10
	adc	a,[*0x10]	; 92 B9 10
	adc	a,[0x10].b	; 92 B9 10
	adc	a,[0x10].w	; 92 C9 10
	adc	a,[0xFF]	; 92 B9 FF
	or	a,#0x55	; AA 55
	or	a,#0	; AA 00
	or	a,#255	; AA FF
	or	a,#-128	; AA 80
	or	a,#-1	; AA FF
	or	a,0x10	; BA 10
	or	a,*0x10	; BA 10
	or	a,0xFF	; BA FF
	or	a,0x100	; CA 01 00
	or	a,0x1234	; CA 12 34
	or	a,(x)	; FA
	or	a,(0x10,x)	; EA 10
	or	a,(*0x10,x)	; EA 10
	or	a,(0x10,x).b	; EA 10
	or	a,(0x10,x).w	; DA 00 10
	or	a,(0x1234,x)	; DA 12 34
	or	a,([0x10],x)	; 92 EA 10
	or	a,([*0x10],x)	; 92 EA 10
	or	a,([0x10].w,x)	; 92 DA 10
	or	a,([0x10],x).w	; 92 DA 10
	or	a,([0x10].b,x)	; 92 EA 10
	or	a,(y)	; 90 FA
	or	a,(0x10,y)	; 90 EA 10
	or	a,(*0x10,y)	; 90 EA 10
	or	a,(0x10,y).b	; 90 EA 10
	or	a,(0x10,y).w	; 90 DA 00 10
	or	a,(0x1234,y)	; 90 DA 12 34
	or	a,([0x10],y)	; 91 EA 10
	or	a,([*0x10],y)	; 91 EA 10
	or	a,([0x10].w,y)	; 91 DA 10
	or	a,([0x10],y).w	; 91 DA 10
	or	a,([0x10].b,y)	; 91 EA 10
	or	a,[0x10]	; 92 BA 10
	or	a,[*0x10]	; 92 BA 10
	or	a,[0x10].b	; 92 BA 10
	or	a,[0x10].w	; 92 CA 10
	or	a,[0xFF]	; 92 BA FF
	add	a,#0x55	; AB 55
	add	a,#0	; AB 00
	add	a,#255	; AB FF
	add	a,#-128	; AB 80
	add	a,#-1	; AB FF
	add	a,0x10	; BB 10
	add	a,*0x10	; BB 10
	add	a,0xFF	; BB FF
	add	a,0x100	; CB 01 00
	add	a,0x1234	; CB 12 34
	add	a,(x)	; FB
	add	a,(0x10,x)	; EB 10
	add	a,(*0x10,x)	; EB 10
	add	a,(0x10,x).b	; EB 10
	add	a,(0x10,x).w	; DB 00 10
	add	a,(0x1234,x)	; DB 12 34
	add	a,([0x10],x)	; 92 EB 10
	add	a,([*0x10],x)	; 92 EB 10
	add	a,([0x10].w,x)	; 92 DB 10
	add	a,([0x10],x).w	; 92 DB 10
	add	a,([0x10].b,x)	; 92 EB 10
	add	a,(y)	; 90 FB
	add	a,(0x10,y)	; 90 EB 10
	add	a,(*0x10,y)	; 90 EB 10
	add	a,(0x10,y).b	; 90 EB 10
	add	a,(0x10,y).w	; 90 DB 00 10
	add	a,(0x1234,y)	; 90 DB 12 34
	add	a,([0x10],y)	; 91 EB 10
	add	a,([*0x10],y)	; 91 EB 10
	add	a,([0x10].w,y)	; 91 DB 10
	add	a,([0x10],y).w	; 91 DB 10
	add	a,([0x10].b,y)	; 91 EB 10
	add	a,[0x10]	; 92 BB 10
	add	a,[*0x10]	; 92 BB 10
	add	a,[0x10].b	; 92 BB 10
	add	a,[0x10].w	; 92 CB 10
	add	a,[0xFF]	; 92 BB FF
; ld with A as the destination (column nibble 7).
	ld	0x10,a	; B7 10
	ld	*0x10,a	; B7 10
	ld	0xFF,a	; B7 FF
	ld	0x100,a	; C7 01 00
	ld	0x1234,a	; C7 12 34
	ld	(x),a	; F7
	ld	(0x10,x),a	; E7 10
	ld	(*0x10,x),a	; E7 10
	ld	(0x10,x).b,a	; E7 10
	ld	(0x10,x).w,a	; D7 00 10
	ld	(0x1234,x),a	; D7 12 34
	ld	([0x10],x),a	; 92 E7 10
	ld	([*0x10],x),a	; 92 E7 10
	ld	([0x10].w,x),a	; 92 D7 10
	ld	([0x10],x).w,a	; 92 D7 10
	ld	([0x10].b,x),a	; 92 E7 10
	ld	(y),a	; 90 F7
	ld	(0x10,y),a	; 90 E7 10
	ld	(*0x10,y),a	; 90 E7 10
	ld	(0x10,y).b,a	; 90 E7 10
	ld	(0x10,y).w,a	; 90 D7 00 10
	ld	(0x1234,y),a	; 90 D7 12 34
	ld	([0x10],y),a	; 91 E7 10
	ld	([*0x10],y),a	; 91 E7 10
	ld	([0x10].w,y),a	; 91 D7 10
	ld	([0x10],y).w,a	; 91 D7 10
	ld	([0x10].b,y),a	; 91 E7 10
	ld	[0x10],a	; 92 B7 10
	ld	[*0x10],a	; 92 B7 10
	ld	[0x10].b,a	; 92 B7 10
	ld	[0x10].w,a	; 92 C7 10
	ld	[0xFF],a	; 92 B7 FF
; ld and cp with X (columns nibble E, F, 3) and Y (the same with 90; pointers with 91).
	ld	x,#0x55	; AE 55
	ld	x,#0	; AE 00
	ld	x,#255	; AE FF
	ld	x,#-128	; AE 80
	ld	x,#-1	; AE FF
	ld	x,0x10	; BE 10
	ld	x,*0x10	; BE 10
	ld	x,0xFF	; BE FF
	ld	x,0x100	; CE 01 00
	ld	x,0x1234	; CE 12 34
	ld	x,(x)	; FE
	ld	x,(0x10,x)	; EE 10
	ld	x,(*0x10,x)	; EE 10
	ld	x,(0x10,x).b	; EE 10
	ld	x,(0x10,x).w	; DE 00 10
	ld	x,(0x1234,x)	; DE 12 34
	ld	x,([0x10],x)	; 92 EE 10
	ld	x,([*0x10],x)	; 92 EE 10
	ld	x,([0x10].w,x)	; 92 DE 10
	ld	x,([0x10],x).w	; 92 DE 10
	ld	x,([0x10].b,x)	; 92 EE 10
	ld	x,[0x10]	; 92 BE 10
	ld	x,[*0x10]	; 92 BE 10
	ld	x,[0x10].b	; 92 BE 10
	ld	x,[0x10].w	; 92 CE 10
	ld	x,[0xFF]	; 92 BE FF
	ld	0x10,x	; BF 10
	ld	*0x10,x	; BF 10
	ld	0xFF,x	; BF FF
	ld	0x100,x	; CF 01 00
	ld	0x1234,x	; CF 12 34
	ld	(x),x	; FF
	ld	(0x10,x),x	; EF 10
	ld	(*0x10,x),x	; EF 10
	ld	(0x10,x).b,x	; EF 10
	ld	(0x10,x).w,x	; DF 00 10
	ld	(0x1234,x),x	; DF 12 34
	ld	([0x10],x),x	; 92 EF 10
	ld	([*0x10],x),x	; 92 EF 10
	ld	([0x10].w,x),x	; 92 DF 10
	ld	([0x10],x).w,x	; 92 DF 10
	ld	([0x10].b,x),x	; 92 EF 10
	ld	[0x10],x	; 92 BF 10
	ld	[*0x10],x	; 92 BF 10
	ld	[0x10].b,x	; 92 BF 10
	ld	[0x10].w,x	; 92 CF 10
	ld	[0xFF],x	; 92 BF FF
	cp	x,#0x55	; A3 55
	cp	x,#0	; A3 00
	cp	x,#255	; A3 FF
	cp	x,#-128	; A3 80
	cp	x,#-1	; A3 FF
	cp	x,0x10	; B3 10
	cp	x,*0x10	; B3 10
	cp	x,0xFF	; B3 FF
	cp	x,0x100	; C3 01 00
	cp	x,0x1234	; C3 12 34
	cp	x,(x)	; F3
	cp	x,(0x10,x)	; E3 10
	cp	x,(*0x10,x)	; E3 10
	cp	x,(0x10,x).b	; E3 10
	cp	x,(0x10,x).w	; D3 00 10
	cp	x,(0x1234,x)	; D3 12 34
	cp	x,([0x10],x)	; 92 E3 10
	cp	x,([*0x10],x)	; 92 E3 10
	cp	x,([0x10].w,x)	; 92 D3 10
	cp	x,([0x10],x).w	; 92 D3 10
	cp	x,([0x10].b,x)	; 92 E3 10
	cp	x,[0x10]	; 92 B3 10
	cp	x,[*0x10]	; 92 B3 10
	cp	x,[0x10].b	; 92 B3 10
	cp	x,[0x10].w	; 92 C3 10
	cp	x,[0xFF]	; 92 B3 FF
	ld	y,#0x55	; 90 AE 55
	ld	y,#0	; 90 AE 00
	ld	y,#255	; 90 AE FF
	ld	y,#-128	; 90 AE 80
	ld	y,#-1	; 90 AE FF
	ld	y,0x10	; 90 BE 10
	ld	y,*0x10	; 90 BE 10
	ld	y,0xFF	; 90 BE FF
	ld	y,0x100	; 90 CE 01 00
	ld	y,0x1234	; 90 CE 12 34
	ld	y,(y)	; 90 FE
	ld	y,(0x10,y)	; 90 EE 10
	ld	y,(*0x10,y)	; 90 EE 10
	ld	y,(0x10,y).b	; 90 EE 10
	ld	y,(0x10,y).w	; 90 DE 00 10
	ld	y,(0x1234,y)	; 90 DE 12 34
	ld	y,([0x10],y)	; 91 EE 10
	ld	y,([*0x10],y)	; 91 EE 10
	ld	y,([0x10].w,y)	; 91 DE 10
	ld	y,([0x10],y).w	; 91 DE 10
	ld	y,([0x10].b,y)	; 91 EE 10
	ld	y,[0x10]	; 91 BE 10
	ld	y,[*0x10]	; 91 BE 10
	ld	y,[0x10].b	; 91 BE 10
	ld	y,[0x10].w	; 91 CE 10
	ld	y,[0xFF]	; 91 BE FF
	ld	0x10,y	; 90 BF 10
	ld	*0x10,y	; 90 BF 10
	ld	0xFF,y	; 90 BF FF
	ld	0x100,y	; 90 CF 01 00
	ld	0x1234,y	; 90 CF 12 34
	ld	(y),y	; 90 FF
	ld	(0x10,y),y	; 90 EF 10
	ld	(*0x10,y),y	; 90 EF 10
	ld	(0x10,y).b,y	; 90 EF 10
	ld	(0x10,y).w,y	; 90 DF 00 10
	ld	(0x1234,y),y	; 90 DF 12 34
	ld	([0x10],y),y	; 91 EF 10
	ld	([*0x10],y),y	; 91 EF 10
	ld	([0x10].w,y),y	; 91 DF 10
	ld	([0x10],y).w,y	; 91 DF 10
	ld	([0x10].b,y),y	; 91 EF 10
	ld	[0x10],y	; 91 BF 10
	ld	[*0x10],y	; 91 BF 10
	ld	[0x10].b,y	; 91 BF 10
	ld	[0x10].w,y	; 91 CF 10
	ld	[0xFF],y	; 91 BF FF
	cp	y,#0x55	; 90 A3 55
	cp	y,#0	; 90 A3 00
	cp	y,#255	; 90 A3 FF
	cp	y,#-128	; 90 A3 80
	cp	y,#-1	; 90 A3 FF
	cp	y,0x10	; 90 B3 10
	cp	y,*0x10	; 90 B3 10
	cp	y,0xFF	; 90 B3 FF
	cp	y,0x100	; 90 C3 01 00
	cp	y,0x1234	; 90 C3 12 34
	cp	y,(y)	; 90 F3
	cp	y,(0x10,y)	; 90 E3 10
	cp	y,(*0x10,y)	; 90 E3 10
	cp	y,(0x10,y).b	; 90 E3 10
	cp	y,(0x10,y).w	; 90 D3 00 10
	cp	y,(0x1234,y)	; 90 D3 12 34
	cp	y,([0x10],y)	; 91 E3 10
	cp	y,([*0x10],y)	; 91 E3 10
	cp	y,([0x10].w,y)	; 91 D3 10
	cp	y,([0x10],y).w	; 91 D3 10
	cp	y,([0x10].b,y)	; 91 E3 10
	cp	y,[0x10]	; 91 B3 10
	cp	y,[*0x10]	; 91 B3 10
	cp	y,[0x10].b	; 91 B3 10
	cp	y,[0x10].w	; 91 C3 10
	cp	y,[0xFF]	; 91 B3 FF
	ld	x,#0	; AE 00
	ld	y,#0	; 90 AE 00
	ld	x,#255	; AE FF
	ld	y,#255	; 90 AE FF
	ld	x,#-128	; AE 80
	ld	y,#-128	; 90 AE 80
; Register transfers.
	ld	a,x	; 9F
	ld	a,y	; 90 9F
	ld	a,s	; 9E
	ld	x,a	; 97
	ld	x,y	; 93
	ld	x,s	; 96
	ld	y,a	; 90 97
	ld	y,x	; 90 93
	ld	y,s	; 90 96
	ld	s,a	; 95
	ld	s,x	; 94
	ld	s,y	; 90 94
	ld	A,X	; 9F
	ld	S,Y	; 90 94
; Type 66, always short: A, X, Y, short address with or without '*', [ ], indexed forms.
	neg	a	; 40
	neg	x	; 50
	neg	y	; 90 50
	neg	0x10	; 30 10
	neg	*0xFF	; 30 FF
	neg	[0x10]	; 92 30 10
	neg	[*0x10]	; 92 30 10
	neg	[0x10].b	; 92 30 10
	neg	(0x10,x)	; 60 10
	neg	(*0x10,x)	; 60 10
	neg	(0x10,y)	; 90 60 10
	neg	(0x10,y).b	; 90 60 10
	neg	([0x10],x)	; 92 60 10
	neg	([0x10],y)	; 91 60 10
	neg	([*0x10].b,x)	; 92 60 10
	neg	(x)	; 70
	neg	(y)	; 90 70
	cpl	a	; 43
	cpl	x	; 53
	cpl	y	; 90 53
	cpl	0x10	; 33 10
	cpl	*0xFF	; 33 FF
	cpl	[0x10]	; 92 33 10
	cpl	[*0x10]	; 92 33 10
	cpl	[0x10].b	; 92 33 10
	cpl	(0x10,x)	; 63 10
	cpl	(*0x10,x)	; 63 10
	cpl	(0x10,y)	; 90 63 10
	cpl	(0x10,y).b	; 90 63 10
	cpl	([0x10],x)	; 92 63 10
	cpl	([0x10],y)	; 91 63 10
	cpl	([*0x10].b,x)	; 92 63 10
	cpl	(x)	; 73
	cpl	(y)	; 90 73
	srl	a	; 44
	srl	x	; 54
	srl	y	; 90 54
	srl	0x10	; 34 10
	srl	*0xFF	; 34 FF
	srl	[0x10]	; 92 34 10
	srl	[*0x10]	; 92 34 10
	srl	[0x10].b	; 92 34 10
	srl	(0x10,x)	; 64 10
	srl	(*0x10,x)	; 64 10
	srl	(0x10,y)	; 90 64 10
	srl	(0x10,y).b	; 90 64 10
	srl	([0x10],x)	; 92 64 10
	srl	([0x10],y)	; 91 64 10
	srl	([*0x10].b,x)	; 92 64 10
	srl	(x)	; 74
	srl	(y)	; 90 74
	rrc	a	; 46
	rrc	x	; 56
	rrc	y	; 90 56
	rrc	0x10	; 36 10
	rrc	*0xFF	; 36 FF
	rrc	[0x10]	; 92 36 10
	rrc	[*0x10]	; 92 36 10
	rrc	[0x10].b	; 92 36 10
	rrc	(0x10,x)	; 66 10
	rrc	(*0x10,x)	; 66 10
	rrc	(0x10,y)	; 90 66 10
	rrc	(0x10,y).b	; 90 66 10
	rrc	([0x10],x)	; 92 66 10
	rrc	([0x10],y)	; 91 66 10
	rrc	([*0x10].b,x)	; 92 66 10
	rrc	(x)	; 76
	rrc	(y)	; 90 76
	sra	a	; 47
	sra	x	; 57
	sra	y	; 90 57
	sra	0x10	; 37 10
	sra	*0xFF	; 37 FF
	sra	[0x10]	; 92 37 10
	sra	[*0x10]	; 92 37 10
	sra	[0x10].b	; 92 37 10
	sra	(0x10,x)	; 67 10
	sra	(*0x10,x)	; 67 10
	sra	(0x10,y)	; 90 67 10
	sra	(0x10,y).b	; 90 67 10
	sra	([0x10],x)	; 92 67 10
	sra	([0x10],y)	; 91 67 10
	sra	([*0x10].b,x)	; 92 67 10
	sra	(x)	; 77
	sra	(y)	; 90 77
	sla	a	; 48
	sla	x	; 58
	sla	y	; 90 58
	sla	0x10	; 38 10
	sla	*0xFF	; 38 FF
	sla	[0x10]	; 92 38 10
	sla	[*0x10]	; 92 38 10
	sla	[0x10].b	; 92 38 10
	sla	(0x10,x)	; 68 10
	sla	(*0x10,x)	; 68 10
	sla	(0x10,y)	; 90 68 10
	sla	(0x10,y).b	; 90 68 10
	sla	([0x10],x)	; 92 68 10
	sla	([0x10],y)	; 91 68 10
	sla	([*0x10].b,x)	; 92 68 10
	sla	(x)	; 78
	sla	(y)	; 90 78
	sll	a	; 48
	sll	x	; 58
	sll	y	; 90 58
	sll	0x10	; 38 10
	sll	*0xFF	; 38 FF
	sll	[0x10]	; 92 38 10
	sll	[*0x10]	; 92 38 10
	sll	[0x10].b	; 92 38 10
	sll	(0x10,x)	; 68 10
	sll	(*0x10,x)	; 68 10
	sll	(0x10,y)	; 90 68 10
	sll	(0x10,y).b	; 90 68 10
	sll	([0x10],x)	; 92 68 10
	sll	([0x10],y)	; 91 68 10
	sll	([*0x10].b,x)	; 92 68 10
	sll	(x)	; 78
	sll	(y)	; 90 78
	rlc	a	; 49
	rlc	x	; 59
	rlc	y	; 90 59
	rlc	0x10	; 39 10
	rlc	*0xFF	; 39 FF
	rlc	[0x10]	; 92 39 10
	rlc	[*0x10]	; 92 39 10
	rlc	[0x10].b	; 92 39 10
	rlc	(0x10,x)	; 69 10
	rlc	(*0x10,x)	; 69 10
	rlc	(0x10,y)	; 90 69 10
	rlc	(0x10,y).b	; 90 69 10
	rlc	([0x10],x)	; 92 69 10
	rlc	([0x10],y)	; 91 69 10
	rlc	([*0x10].b,x)	; 92 69 10
	rlc	(x)	; 79
	rlc	(y)	; 90 79
	dec	a	; 4A
	dec	x	; 5A
	dec	y	; 90 5A
	dec	0x10	; 3A 10
	dec	*0xFF	; 3A FF
	dec	[0x10]	; 92 3A 10
	dec	[*0x10]	; 92 3A 10
	dec	[0x10].b	; 92 3A 10
	dec	(0x10,x)	; 6A 10
	dec	(*0x10,x)	; 6A 10
	dec	(0x10,y)	; 90 6A 10
	dec	(0x10,y).b	; 90 6A 10
	dec	([0x10],x)	; 92 6A 10
	dec	([0x10],y)	; 91 6A 10
	dec	([*0x10].b,x)	; 92 6A 10
	dec	(x)	; 7A
	dec	(y)	; 90 7A
	inc	a	; 4C
	inc	x	; 5C
	inc	y	; 90 5C
	inc	0x10	; 3C 10
	inc	*0xFF	; 3C FF
	inc	[0x10]	; 92 3C 10
	inc	[*0x10]	; 92 3C 10
	inc	[0x10].b	; 92 3C 10
	inc	(0x10,x)	; 6C 10
	inc	(*0x10,x)	; 6C 10
	inc	(0x10,y)	; 90 6C 10
	inc	(0x10,y).b	; 90 6C 10
	inc	([0x10],x)	; 92 6C 10
	inc	([0x10],y)	; 91 6C 10
	inc	([*0x10].b,x)	; 92 6C 10
	inc	(x)	; 7C
	inc	(y)	; 90 7C
	tnz	a	; 4D
	tnz	x	; 5D
	tnz	y	; 90 5D
	tnz	0x10	; 3D 10
	tnz	*0xFF	; 3D FF
	tnz	[0x10]	; 92 3D 10
	tnz	[*0x10]	; 92 3D 10
	tnz	[0x10].b	; 92 3D 10
	tnz	(0x10,x)	; 6D 10
	tnz	(*0x10,x)	; 6D 10
	tnz	(0x10,y)	; 90 6D 10
	tnz	(0x10,y).b	; 90 6D 10
	tnz	([0x10],x)	; 92 6D 10
	tnz	([0x10],y)	; 91 6D 10
	tnz	([*0x10].b,x)	; 92 6D 10
	tnz	(x)	; 7D
	tnz	(y)	; 90 7D
	swap	a	; 4E
	swap	x	; 5E
	swap	y	; 90 5E
	swap	0x10	; 3E 10
	swap	*0xFF	; 3E FF
	swap	[0x10]	; 92 3E 10
	swap	[*0x10]	; 92 3E 10
	swap	[0x10].b	; 92 3E 10
	swap	(0x10,x)	; 6E 10
	swap	(*0x10,x)	; 6E 10
	swap	(0x10,y)	; 90 6E 10
	swap	(0x10,y).b	; 90 6E 10
	swap	([0x10],x)	; 92 6E 10
	swap	([0x10],y)	; 91 6E 10
	swap	([*0x10].b,x)	; 92 6E 10
	swap	(x)	; 7E
	swap	(y)	; 90 7E
	clr	a	; 4F
	clr	x	; 5F
	clr	y	; 90 5F
	clr	0x10	; 3F 10
	clr	*0xFF	; 3F FF
	clr	[0x10]	; 92 3F 10
	clr	[*0x10]	; 92 3F 10
	clr	[0x10].b	; 92 3F 10
	clr	(0x10,x)	; 6F 10
	clr	(*0x10,x)	; 6F 10
	clr	(0x10,y)	; 90 6F 10
	clr	(0x10,y).b	; 90 6F 10
	clr	([0x10],x)	; 92 6F 10
	clr	([0x10],y)	; 91 6F 10
	clr	([*0x10].b,x)	; 92 6F 10
	clr	(x)	; 7F
	clr	(y)	; 90 7F
; mul, pop, push.
	mul	x,a	; 42
	mul	y,a	; 90 42
	pop	a	; 84
	push	a	; 88
	pop	x	; 85
	push	x	; 89
	pop	cc	; 86
	push	cc	; 8A
	pop	y	; 90 85
	push	y	; 90 89
; jp and call: a plain address is long, '*' short; the indexed and indirect forms.
	jp	*0x10	; BC 10
	jp	0x10	; CC 00 10
	jp	0x1234	; CC 12 34
	jp	(x)	; FC
	jp	(y)	; 90 FC
	jp	(0x10,x)	; EC 10
	jp	(0x10,x).w	; DC 00 10
	jp	(0x1234,x)	; DC 12 34
	jp	(0x10,y)	; 90 EC 10
	jp	(0x1234,y)	; 90 DC 12 34
	jp	[0x10]	; 92 BC 10
	jp	[0x10].w	; 92 CC 10
	jp	([0x10],x)	; 92 EC 10
	jp	([0x10].w,x)	; 92 DC 10
	jp	([0x10],y)	; 91 EC 10
	jp	([0x10].w,y)	; 91 DC 10
	call	*0x10	; BD 10
	call	0x10	; CD 00 10
	call	0x1234	; CD 12 34
	call	(x)	; FD
	call	(y)	; 90 FD
	call	(0x10,x)	; ED 10
	call	(0x10,x).w	; DD 00 10
	call	(0x1234,x)	; DD 12 34
	call	(0x10,y)	; 90 ED 10
	call	(0x1234,y)	; 90 DD 12 34
	call	[0x10]	; 92 BD 10
	call	[0x10].w	; 92 CD 10
	call	([0x10],x)	; 92 ED 10
	call	([0x10].w,x)	; 92 DD 10
	call	([0x10],y)	; 91 ED 10
	call	([0x10].w,y)	; 91 DD 10
; Relative branches: to themselves (FE), through a pointer (92 n p), at both limits.
	jra	.	; 20 FE
	jra	[0x10]	; 92 20 10
	jra	[*0x20].b	; 92 20 20
	jra	.+2+127	; 20 7F
	jra	.+2-128	; 20 80
	jrt	.	; 20 FE
	jrt	[0x10]	; 92 20 10
	jrt	[*0x20].b	; 92 20 20
	jrt	.+2+127	; 20 7F
	jrt	.+2-128	; 20 80
	jrf	.	; 21 FE
	jrf	[0x10]	; 92 21 10
	jrf	[*0x20].b	; 92 21 20
	jrf	.+2+127	; 21 7F
	jrf	.+2-128	; 21 80
	jrugt	.	; 22 FE
	jrugt	[0x10]	; 92 22 10
	jrugt	[*0x20].b	; 92 22 20
	jrugt	.+2+127	; 22 7F
	jrugt	.+2-128	; 22 80
	jrule	.	; 23 FE
	jrule	[0x10]	; 92 23 10
	jrule	[*0x20].b	; 92 23 20
	jrule	.+2+127	; 23 7F
	jrule	.+2-128	; 23 80
	jrnc	.	; 24 FE
	jrnc	[0x10]	; 92 24 10
	jrnc	[*0x20].b	; 92 24 20
	jrnc	.+2+127	; 24 7F
	jrnc	.+2-128	; 24 80
	jruge	.	; 24 FE
	jruge	[0x10]	; 92 24 10
	jruge	[*0x20].b	; 92 24 20
	jruge	.+2+127	; 24 7F
	jruge	.+2-128	; 24 80
	jrc	.	; 25 FE
	jrc	[0x10]	; 92 25 10
	jrc	[*0x20].b	; 92 25 20
	jrc	.+2+127	; 25 7F
	jrc	.+2-128	; 25 80
	jrult	.	; 25 FE
	jrult	[0x10]	; 92 25 10
	jrult	[*0x20].b	; 92 25 20
	jrult	.+2+127	; 25 7F
	jrult	.+2-128	; 25 80
	jrne	.	; 26 FE
	jrne	[0x10]	; 92 26 10
	jrne	[*0x20].b	; 92 26 20
	jrne	.+2+127	; 26 7F
	jrne	.+2-128	; 26 80
	jreq	.	; 27 FE
	jreq	[0x10]	; 92 27 10
	jreq	[*0x20].b	; 92 27 20
	jreq	.+2+127	; 27 7F
	jreq	.+2-128	; 27 80
	jrnh	.	; 28 FE
	jrnh	[0x10]	; 92 28 10
	jrnh	[*0x20].b	; 92 28 20
	jrnh	.+2+127	; 28 7F
	jrnh	.+2-128	; 28 80
	jrh	.	; 29 FE
	jrh	[0x10]	; 92 29 10
	jrh	[*0x20].b	; 92 29 20
	jrh	.+2+127	; 29 7F
	jrh	.+2-128	; 29 80
	jrpl	.	; 2A FE
	jrpl	[0x10]	; 92 2A 10
	jrpl	[*0x20].b	; 92 2A 20
	jrpl	.+2+127	; 2A 7F
	jrpl	.+2-128	; 2A 80
	jrmi	.	; 2B FE
	jrmi	[0x10]	; 92 2B 10
	jrmi	[*0x20].b	; 92 2B 20
	jrmi	.+2+127	; 2B 7F
	jrmi	.+2-128	; 2B 80
	jrnm	.	; 2C FE
	jrnm	[0x10]	; 92 2C 10
	jrnm	[*0x20].b	; 92 2C 20
	jrnm	.+2+127	; 2C 7F
	jrnm	.+2-128	; 2C 80
	jrm	.	; 2D FE
	jrm	[0x10]	; 92 2D 10
	jrm	[*0x20].b	; 92 2D 20
	jrm	.+2+127	; 2D 7F
	jrm	.+2-128	; 2D 80
	jril	.	; 2E FE
	jril	[0x10]	; 92 2E 10
	jril	[*0x20].b	; 92 2E 20
	jril	.+2+127	; 2E 7F
	jril	.+2-128	; 2E 80
	jrih	.	; 2F FE
	jrih	[0x10]	; 92 2F 10
	jrih	[*0x20].b	; 92 2F 20
	jrih	.+2+127	; 2F 7F
	jrih	.+2-128	; 2F 80
	callr	.	; AD FE
	callr	[0x10]	; 92 AD 10
	callr	[*0x20].b	; 92 AD 20
	callr	.+2+127	; AD 7F
	callr	.+2-128	; AD 80
; Bit instructions: every bit number, a short address or a pointer (92).
	btjt	0x10,#0,.	; 00 10 FD
	btjt	0x10,#1,.	; 02 10 FD
	btjt	0x10,#2,.	; 04 10 FD
	btjt	0x10,#3,.	; 06 10 FD
	btjt	0x10,#4,.	; 08 10 FD
	btjt	0x10,#5,.	; 0A 10 FD
	btjt	0x10,#6,.	; 0C 10 FD
	btjt	0x10,#7,.	; 0E 10 FD
	btjt	*0xFF,#7,.+3+127	; 0E FF 7F
	btjt	0x10,#0,.+3-128	; 00 10 80
	btjt	[0x10],#3,.	; 92 06 10 FC
	btjt	[0x10].b,#7,.+4+127	; 92 0E 10 7F
	btjt	[*0x10],#0,.+4-128	; 92 00 10 80
	btjf	0x10,#0,.	; 01 10 FD
	btjf	0x10,#1,.	; 03 10 FD
	btjf	0x10,#2,.	; 05 10 FD
	btjf	0x10,#3,.	; 07 10 FD
	btjf	0x10,#4,.	; 09 10 FD
	btjf	0x10,#5,.	; 0B 10 FD
	btjf	0x10,#6,.	; 0D 10 FD
	btjf	0x10,#7,.	; 0F 10 FD
	btjf	*0xFF,#7,.+3+127	; 0F FF 7F
	btjf	0x10,#0,.+3-128	; 01 10 80
	btjf	[0x10],#3,.	; 92 07 10 FC
	btjf	[0x10].b,#7,.+4+127	; 92 0F 10 7F
	btjf	[*0x10],#0,.+4-128	; 92 01 10 80
	bset	0x10,#0	; 10 10
	bset	0x10,#1	; 12 10
	bset	0x10,#2	; 14 10
	bset	0x10,#3	; 16 10
	bset	0x10,#4	; 18 10
	bset	0x10,#5	; 1A 10
	bset	0x10,#6	; 1C 10
	bset	0x10,#7	; 1E 10
	bset	[0x10],#3	; 92 16 10
	bset	*0x20,#7	; 1E 20
	bres	0x10,#0	; 11 10
	bres	0x10,#1	; 13 10
	bres	0x10,#2	; 15 10
	bres	0x10,#3	; 17 10
	bres	0x10,#4	; 19 10
	bres	0x10,#5	; 1B 10
	bres	0x10,#6	; 1D 10
	bres	0x10,#7	; 1F 10
	bres	[0x10],#3	; 92 17 10
	bres	*0x20,#7	; 1F 20
; No operand.
	iret	; 80
	ret	; 81
	trap	; 83
	halt	; 8E
	wfi	; 8F
	rcf	; 98
	scf	; 99
	rim	; 9A
	sim	; 9B
	rsp	; 9C
	nop	; 9D
; Sizes from symbols: a value below 0x100 is short, another long; '<#' and '>#' select a byte.
zp	=	0x40
far	=	0x1234
	ld	a,zp	; B6 40
	ld	a,far	; C6 12 34
	ld	a,zp+0xC0	; C6 01 00
	ld	a,(zp,x)	; E6 40
	ld	a,(far,x)	; D6 12 34
	ld	a,[zp]	; 92 B6 40
	ld	a,<#far	; A6 34
	ld	a,>#far	; A6 12
	ld	a,#>far	; A6 12
