; Expected bytes: by hand from the STM8 programming manual PM0044, opcode map (tables 'STM8
; instruction set opcode map', main page and the 72, 90, 91, 92 prefix pages) and the instruction
; descriptions; displacements and addresses worked out beside the lines.
; Every row in every addressing form: short, long, '*', .b/.w, X/Y/SP, [ ], ([ ],R), the far
; instructions with 24-bit operands, relative branches at both limits.
	.area	CODE (ABS)
	.org	0x8000
; Type 69: A with every source.
	sub	a,#0x55	; A0 55
	sub	a,0x10	; B0 10
	sub	a,*0x10	; B0 10
	sub	a,0x1234	; C0 12 34
	sub	a,(x)	; F0
	sub	a,(y)	; 90 F0
	sub	a,(0x10,x)	; E0 10
	sub	a,(0x1234,x)	; D0 12 34
	sub	a,(0x10,y)	; 90 E0 10
	sub	a,(0x1234,y)	; 90 D0 12 34
	sub	a,(0x10,sp)	; 10 10
	sub	a,[0x10]	; 92 C0 10
	sub	a,[0x1234]	; 72 C0 12 34
	sub	a,([0x10],x)	; 92 D0 10
	sub	a,([0x1234],x)	; 72 D0 12 34
	sub	a,([0x10],y)	; 91 D0 10
	cp	a,#0x55	; A1 55
	cp	a,0x10	; B1 10
	cp	a,*0x10	; B1 10
	cp	a,0x1234	; C1 12 34
	cp	a,(x)	; F1
	cp	a,(y)	; 90 F1
	cp	a,(0x10,x)	; E1 10
	cp	a,(0x1234,x)	; D1 12 34
	cp	a,(0x10,y)	; 90 E1 10
	cp	a,(0x1234,y)	; 90 D1 12 34
	cp	a,(0x10,sp)	; 11 10
	cp	a,[0x10]	; 92 C1 10
	cp	a,[0x1234]	; 72 C1 12 34
	cp	a,([0x10],x)	; 92 D1 10
	cp	a,([0x1234],x)	; 72 D1 12 34
	cp	a,([0x10],y)	; 91 D1 10
	sbc	a,#0x55	; A2 55
	sbc	a,0x10	; B2 10
	sbc	a,*0x10	; B2 10
	sbc	a,0x1234	; C2 12 34
	sbc	a,(x)	; F2
	sbc	a,(y)	; 90 F2
	sbc	a,(0x10,x)	; E2 10
	sbc	a,(0x1234,x)	; D2 12 34
	sbc	a,(0x10,y)	; 90 E2 10
	sbc	a,(0x1234,y)	; 90 D2 12 34
	sbc	a,(0x10,sp)	; 12 10
	sbc	a,[0x10]	; 92 C2 10
	sbc	a,[0x1234]	; 72 C2 12 34
	sbc	a,([0x10],x)	; 92 D2 10
	sbc	a,([0x1234],x)	; 72 D2 12 34
	sbc	a,([0x10],y)	; 91 D2 10
	and	a,#0x55	; A4 55
	and	a,0x10	; B4 10
	and	a,*0x10	; B4 10
	and	a,0x1234	; C4 12 34
	and	a,(x)	; F4
	and	a,(y)	; 90 F4
	and	a,(0x10,x)	; E4 10
	and	a,(0x1234,x)	; D4 12 34
	and	a,(0x10,y)	; 90 E4 10
	and	a,(0x1234,y)	; 90 D4 12 34
	and	a,(0x10,sp)	; 14 10
	and	a,[0x10]	; 92 C4 10
	and	a,[0x1234]	; 72 C4 12 34
	and	a,([0x10],x)	; 92 D4 10
	and	a,([0x1234],x)	; 72 D4 12 34
	and	a,([0x10],y)	; 91 D4 10
	bcp	a,#0x55	; A5 55
	bcp	a,0x10	; B5 10
	bcp	a,*0x10	; B5 10
	bcp	a,0x1234	; C5 12 34
	bcp	a,(x)	; F5
	bcp	a,(y)	; 90 F5
	bcp	a,(0x10,x)	; E5 10
	bcp	a,(0x1234,x)	; D5 12 34
	bcp	a,(0x10,y)	; 90 E5 10
	bcp	a,(0x1234,y)	; 90 D5 12 34
	bcp	a,(0x10,sp)	; 15 10
	bcp	a,[0x10]	; 92 C5 10
	bcp	a,[0x1234]	; 72 C5 12 34
	bcp	a,([0x10],x)	; 92 D5 10
	bcp	a,([0x1234],x)	; 72 D5 12 34
	bcp	a,([0x10],y)	; 91 D5 10
	xor	a,#0x55	; A8 55
	xor	a,0x10	; B8 10
	xor	a,*0x10	; B8 10
	xor	a,0x1234	; C8 12 34
	xor	a,(x)	; F8
	xor	a,(y)	; 90 F8
	xor	a,(0x10,x)	; E8 10
	xor	a,(0x1234,x)	; D8 12 34
	xor	a,(0x10,y)	; 90 E8 10
	xor	a,(0x1234,y)	; 90 D8 12 34
	xor	a,(0x10,sp)	; 18 10
	xor	a,[0x10]	; 92 C8 10
	xor	a,[0x1234]	; 72 C8 12 34
	xor	a,([0x10],x)	; 92 D8 10
	xor	a,([0x1234],x)	; 72 D8 12 34
	xor	a,([0x10],y)	; 91 D8 10
	adc	a,#0x55	; A9 55
	adc	a,0x10	; B9 10
	adc	a,*0x10	; B9 10
	adc	a,0x1234	; C9 12 34
	adc	a,(x)	; F9
	adc	a,(y)	; 90 F9
	adc	a,(0x10,x)	; E9 10
	adc	a,(0x1234,x)	; D9 12 34
	adc	a,(0x10,y)	; 90 E9 10
	adc	a,(0x1234,y)	; 90 D9 12 34
	adc	a,(0x10,sp)	; 19 10
	adc	a,[0x10]	; 92 C9 10
	adc	a,[0x1234]	; 72 C9 12 34
	adc	a,([0x10],x)	; 92 D9 10
	adc	a,([0x1234],x)	; 72 D9 12 34
	adc	a,([0x10],y)	; 91 D9 10
	or	a,#0x55	; AA 55
	or	a,0x10	; BA 10
	or	a,*0x10	; BA 10
	or	a,0x1234	; CA 12 34
	or	a,(x)	; FA
	or	a,(y)	; 90 FA
	or	a,(0x10,x)	; EA 10
	or	a,(0x1234,x)	; DA 12 34
	or	a,(0x10,y)	; 90 EA 10
	or	a,(0x1234,y)	; 90 DA 12 34
	or	a,(0x10,sp)	; 1A 10
	or	a,[0x10]	; 92 CA 10
	or	a,[0x1234]	; 72 CA 12 34
	or	a,([0x10],x)	; 92 DA 10
	or	a,([0x1234],x)	; 72 DA 12 34
	or	a,([0x10],y)	; 91 DA 10
	add	a,#0x55	; AB 55
	add	a,0x10	; BB 10
	add	a,*0x10	; BB 10
	add	a,0x1234	; CB 12 34
	add	a,(x)	; FB
	add	a,(y)	; 90 FB
	add	a,(0x10,x)	; EB 10
	add	a,(0x1234,x)	; DB 12 34
	add	a,(0x10,y)	; 90 EB 10
	add	a,(0x1234,y)	; 90 DB 12 34
	add	a,(0x10,sp)	; 1B 10
	add	a,[0x10]	; 92 CB 10
	add	a,[0x1234]	; 72 CB 12 34
	add	a,([0x10],x)	; 92 DB 10
	add	a,([0x1234],x)	; 72 DB 12 34
	add	a,([0x10],y)	; 91 DB 10
	sub	sp,#0x10	; 52 10
	add	sp,#0x10	; 5B 10
; Sizes: '*' and .b short, .w long, a plain value by its bits 8 to 15.
	ld	a,0xFF	; B6 FF
	ld	a,0x100	; C6 01 00
	ld	a,0	; B6 00
	ld	a,(0xFF,x)	; E6 FF
	ld	a,(0x100,x)	; D6 01 00
	ld	a,(0x10,x).w	; D6 00 10
	ld	a,(0x10,x).b	; E6 10
	ld	a,(*0x10,x)	; E6 10
	ld	a,(0,x)	; E6 00
	ld	a,(0x10,y).w	; 90 D6 00 10
	ld	a,(*0x10,y)	; 90 E6 10
	ld	a,(0x10,sp).b	; 7B 10
	ld	a,[0x10].w	; 72 C6 00 10
	ld	a,[*0x10]	; 92 C6 10
	ld	a,[0x10].b	; 92 C6 10
	ld	a,([0x10].w,x)	; 72 D6 00 10
	ld	a,([0x10],x).w	; 72 D6 00 10
	ld	a,([*0x10],x)	; 92 D6 10
	ld	a,([0x10].b,y)	; 91 D6 10
	ld	a,<#0x1234	; A6 34
	ld	a,> #0x1234	; A6 12
	ld	a,#0	; A6 00
	ld	a,#256	; A6 00
	ld	a,#255	; A6 FF
	ld	a,#-1	; A6 FF
	ld	a,#-128	; A6 80
; ld: A loaded (n 6), A stored (n 7), the byte registers.
	ld	a,#0x55	; A6 55
	ld	a,0x10	; B6 10
	ld	a,*0x10	; B6 10
	ld	a,0x1234	; C6 12 34
	ld	a,(x)	; F6
	ld	a,(y)	; 90 F6
	ld	a,(0x10,x)	; E6 10
	ld	a,(0x1234,x)	; D6 12 34
	ld	a,(0x10,y)	; 90 E6 10
	ld	a,(0x1234,y)	; 90 D6 12 34
	ld	a,(0x10,sp)	; 7B 10
	ld	a,[0x10]	; 92 C6 10
	ld	a,[0x1234]	; 72 C6 12 34
	ld	a,([0x10],x)	; 92 D6 10
	ld	a,([0x1234],x)	; 72 D6 12 34
	ld	a,([0x10],y)	; 91 D6 10
	ld	0x10,a	; B7 10
	ld	*0x10,a	; B7 10
	ld	0x1234,a	; C7 12 34
	ld	(x),a	; F7
	ld	(y),a	; 90 F7
	ld	(0x10,x),a	; E7 10
	ld	(0x1234,x),a	; D7 12 34
	ld	(0x10,y),a	; 90 E7 10
	ld	(0x1234,y),a	; 90 D7 12 34
	ld	(0x10,sp),a	; 6B 10
	ld	[0x10],a	; 92 C7 10
	ld	[0x1234],a	; 72 C7 12 34
	ld	([0x10],x),a	; 92 D7 10
	ld	([0x1234],x),a	; 72 D7 12 34
	ld	([0x10],y),a	; 91 D7 10
	ld	a,xl	; 9F
	ld	a,yl	; 90 9F
	ld	a,xh	; 9E
	ld	a,yh	; 90 9E
	ld	xl,a	; 97
	ld	yl,a	; 90 97
	ld	xh,a	; 95
	ld	yh,a	; 90 95
; Type 70: one byte operand.
	neg	a	; 40
	neg	0x10	; 30 10
	neg	*0x10	; 30 10
	neg	0x1234	; 72 50 12 34
	neg	(x)	; 70
	neg	(y)	; 90 70
	neg	(0x10,x)	; 60 10
	neg	(0x1234,x)	; 72 40 12 34
	neg	(0x10,y)	; 90 60 10
	neg	(0x1234,y)	; 90 40 12 34
	neg	(0x10,sp)	; 00 10
	neg	[0x10]	; 92 30 10
	neg	[0x1234]	; 72 30 12 34
	neg	([0x10],x)	; 92 60 10
	neg	([0x1234],x)	; 72 60 12 34
	neg	([0x10],y)	; 91 60 10
	cpl	a	; 43
	cpl	0x10	; 33 10
	cpl	*0x10	; 33 10
	cpl	0x1234	; 72 53 12 34
	cpl	(x)	; 73
	cpl	(y)	; 90 73
	cpl	(0x10,x)	; 63 10
	cpl	(0x1234,x)	; 72 43 12 34
	cpl	(0x10,y)	; 90 63 10
	cpl	(0x1234,y)	; 90 43 12 34
	cpl	(0x10,sp)	; 03 10
	cpl	[0x10]	; 92 33 10
	cpl	[0x1234]	; 72 33 12 34
	cpl	([0x10],x)	; 92 63 10
	cpl	([0x1234],x)	; 72 63 12 34
	cpl	([0x10],y)	; 91 63 10
	srl	a	; 44
	srl	0x10	; 34 10
	srl	*0x10	; 34 10
	srl	0x1234	; 72 54 12 34
	srl	(x)	; 74
	srl	(y)	; 90 74
	srl	(0x10,x)	; 64 10
	srl	(0x1234,x)	; 72 44 12 34
	srl	(0x10,y)	; 90 64 10
	srl	(0x1234,y)	; 90 44 12 34
	srl	(0x10,sp)	; 04 10
	srl	[0x10]	; 92 34 10
	srl	[0x1234]	; 72 34 12 34
	srl	([0x10],x)	; 92 64 10
	srl	([0x1234],x)	; 72 64 12 34
	srl	([0x10],y)	; 91 64 10
	rrc	a	; 46
	rrc	0x10	; 36 10
	rrc	*0x10	; 36 10
	rrc	0x1234	; 72 56 12 34
	rrc	(x)	; 76
	rrc	(y)	; 90 76
	rrc	(0x10,x)	; 66 10
	rrc	(0x1234,x)	; 72 46 12 34
	rrc	(0x10,y)	; 90 66 10
	rrc	(0x1234,y)	; 90 46 12 34
	rrc	(0x10,sp)	; 06 10
	rrc	[0x10]	; 92 36 10
	rrc	[0x1234]	; 72 36 12 34
	rrc	([0x10],x)	; 92 66 10
	rrc	([0x1234],x)	; 72 66 12 34
	rrc	([0x10],y)	; 91 66 10
	sra	a	; 47
	sra	0x10	; 37 10
	sra	*0x10	; 37 10
	sra	0x1234	; 72 57 12 34
	sra	(x)	; 77
	sra	(y)	; 90 77
	sra	(0x10,x)	; 67 10
	sra	(0x1234,x)	; 72 47 12 34
	sra	(0x10,y)	; 90 67 10
	sra	(0x1234,y)	; 90 47 12 34
	sra	(0x10,sp)	; 07 10
	sra	[0x10]	; 92 37 10
	sra	[0x1234]	; 72 37 12 34
	sra	([0x10],x)	; 92 67 10
	sra	([0x1234],x)	; 72 67 12 34
	sra	([0x10],y)	; 91 67 10
	sla	a	; 48
	sla	0x10	; 38 10
	sla	*0x10	; 38 10
	sla	0x1234	; 72 58 12 34
	sla	(x)	; 78
	sla	(y)	; 90 78
	sla	(0x10,x)	; 68 10
	sla	(0x1234,x)	; 72 48 12 34
	sla	(0x10,y)	; 90 68 10
	sla	(0x1234,y)	; 90 48 12 34
	sla	(0x10,sp)	; 08 10
	sla	[0x10]	; 92 38 10
	sla	[0x1234]	; 72 38 12 34
	sla	([0x10],x)	; 92 68 10
	sla	([0x1234],x)	; 72 68 12 34
	sla	([0x10],y)	; 91 68 10
	sll	a	; 48
	sll	0x10	; 38 10
	sll	*0x10	; 38 10
	sll	0x1234	; 72 58 12 34
	sll	(x)	; 78
	sll	(y)	; 90 78
	sll	(0x10,x)	; 68 10
	sll	(0x1234,x)	; 72 48 12 34
	sll	(0x10,y)	; 90 68 10
	sll	(0x1234,y)	; 90 48 12 34
	sll	(0x10,sp)	; 08 10
	sll	[0x10]	; 92 38 10
	sll	[0x1234]	; 72 38 12 34
	sll	([0x10],x)	; 92 68 10
	sll	([0x1234],x)	; 72 68 12 34
	sll	([0x10],y)	; 91 68 10
	rlc	a	; 49
	rlc	0x10	; 39 10
	rlc	*0x10	; 39 10
	rlc	0x1234	; 72 59 12 34
	rlc	(x)	; 79
	rlc	(y)	; 90 79
	rlc	(0x10,x)	; 69 10
	rlc	(0x1234,x)	; 72 49 12 34
	rlc	(0x10,y)	; 90 69 10
	rlc	(0x1234,y)	; 90 49 12 34
	rlc	(0x10,sp)	; 09 10
	rlc	[0x10]	; 92 39 10
	rlc	[0x1234]	; 72 39 12 34
	rlc	([0x10],x)	; 92 69 10
	rlc	([0x1234],x)	; 72 69 12 34
	rlc	([0x10],y)	; 91 69 10
	dec	a	; 4A
	dec	0x10	; 3A 10
	dec	*0x10	; 3A 10
	dec	0x1234	; 72 5A 12 34
	dec	(x)	; 7A
	dec	(y)	; 90 7A
	dec	(0x10,x)	; 6A 10
	dec	(0x1234,x)	; 72 4A 12 34
	dec	(0x10,y)	; 90 6A 10
	dec	(0x1234,y)	; 90 4A 12 34
	dec	(0x10,sp)	; 0A 10
	dec	[0x10]	; 92 3A 10
	dec	[0x1234]	; 72 3A 12 34
	dec	([0x10],x)	; 92 6A 10
	dec	([0x1234],x)	; 72 6A 12 34
	dec	([0x10],y)	; 91 6A 10
	inc	a	; 4C
	inc	0x10	; 3C 10
	inc	*0x10	; 3C 10
	inc	0x1234	; 72 5C 12 34
	inc	(x)	; 7C
	inc	(y)	; 90 7C
	inc	(0x10,x)	; 6C 10
	inc	(0x1234,x)	; 72 4C 12 34
	inc	(0x10,y)	; 90 6C 10
	inc	(0x1234,y)	; 90 4C 12 34
	inc	(0x10,sp)	; 0C 10
	inc	[0x10]	; 92 3C 10
	inc	[0x1234]	; 72 3C 12 34
	inc	([0x10],x)	; 92 6C 10
	inc	([0x1234],x)	; 72 6C 12 34
	inc	([0x10],y)	; 91 6C 10
	tnz	a	; 4D
	tnz	0x10	; 3D 10
	tnz	*0x10	; 3D 10
	tnz	0x1234	; 72 5D 12 34
	tnz	(x)	; 7D
	tnz	(y)	; 90 7D
	tnz	(0x10,x)	; 6D 10
	tnz	(0x1234,x)	; 72 4D 12 34
	tnz	(0x10,y)	; 90 6D 10
	tnz	(0x1234,y)	; 90 4D 12 34
	tnz	(0x10,sp)	; 0D 10
	tnz	[0x10]	; 92 3D 10
	tnz	[0x1234]	; 72 3D 12 34
	tnz	([0x10],x)	; 92 6D 10
	tnz	([0x1234],x)	; 72 6D 12 34
	tnz	([0x10],y)	; 91 6D 10
	swap	a	; 4E
	swap	0x10	; 3E 10
	swap	*0x10	; 3E 10
	swap	0x1234	; 72 5E 12 34
	swap	(x)	; 7E
	swap	(y)	; 90 7E
	swap	(0x10,x)	; 6E 10
	swap	(0x1234,x)	; 72 4E 12 34
	swap	(0x10,y)	; 90 6E 10
	swap	(0x1234,y)	; 90 4E 12 34
	swap	(0x10,sp)	; 0E 10
	swap	[0x10]	; 92 3E 10
	swap	[0x1234]	; 72 3E 12 34
	swap	([0x10],x)	; 92 6E 10
	swap	([0x1234],x)	; 72 6E 12 34
	swap	([0x10],y)	; 91 6E 10
	clr	a	; 4F
	clr	0x10	; 3F 10
	clr	*0x10	; 3F 10
	clr	0x1234	; 72 5F 12 34
	clr	(x)	; 7F
	clr	(y)	; 90 7F
	clr	(0x10,x)	; 6F 10
	clr	(0x1234,x)	; 72 4F 12 34
	clr	(0x10,y)	; 90 6F 10
	clr	(0x1234,y)	; 90 4F 12 34
	clr	(0x10,sp)	; 0F 10
	clr	[0x10]	; 92 3F 10
	clr	[0x1234]	; 72 3F 12 34
	clr	([0x10],x)	; 92 6F 10
	clr	([0x1234],x)	; 72 6F 12 34
	clr	([0x10],y)	; 91 6F 10
	inc	(0x10,x).w	; 72 4C 00 10
; Type 71: X or Y.
	negw	x	; 50
	negw	y	; 90 50
	cplw	x	; 53
	cplw	y	; 90 53
	srlw	x	; 54
	srlw	y	; 90 54
	rrcw	x	; 56
	rrcw	y	; 90 56
	sraw	x	; 57
	sraw	y	; 90 57
	slaw	x	; 58
	slaw	y	; 90 58
	sllw	x	; 58
	sllw	y	; 90 58
	rlcw	x	; 59
	rlcw	y	; 90 59
	decw	x	; 5A
	decw	y	; 90 5A
	incw	x	; 5C
	incw	y	; 90 5C
	tnzw	x	; 5D
	tnzw	y	; 90 5D
	swapw	x	; 5E
	swapw	y	; 90 5E
	clrw	x	; 5F
	clrw	y	; 90 5F
; addw, subw: the address always long, '*' as a long address with the high byte 0.
	addw	x,#0x1234	; 1C 12 34
	addw	y,#0x1234	; 72 A9 12 34
	addw	x,0x1234	; 72 BB 12 34
	addw	y,0x1234	; 72 B9 12 34
	addw	x,*5	; 72 BB 00 05
	addw	x,5	; 72 BB 00 05
	addw	y,*0x10	; 72 B9 00 10
	addw	x,(0x10,sp)	; 72 FB 10
	addw	y,(0x10,sp)	; 72 F9 10
	addw	sp,#0x10	; 5B 10
	subw	x,#0x1234	; 1D 12 34
	subw	y,#0x1234	; 72 A2 12 34
	subw	x,0x1234	; 72 B0 12 34
	subw	y,0x1234	; 72 B2 12 34
	subw	x,*0x10	; 72 B0 00 10
	subw	x,(0x10,sp)	; 72 F0 10
	subw	y,(0x10,sp)	; 72 F2 10
	subw	sp,#0x10	; 52 10
	addw	x,#0xFFFF	; 1C FF FF
	addw	x,#-1	; 1C FF FF
	addw	x,#0	; 1C 00 00
; cpw: the index register, not the first operand, selects the prefix 90.
	cpw	x,#0x1234	; A3 12 34
	cpw	x,0x10	; B3 10
	cpw	x,0x1234	; C3 12 34
	cpw	x,(y)	; 90 F3
	cpw	x,(0x10,y)	; 90 E3 10
	cpw	x,(0x1234,y)	; 90 D3 12 34
	cpw	x,(0x10,sp)	; 13 10
	cpw	x,[0x10]	; 92 C3 10
	cpw	x,[0x1234]	; 72 C3 12 34
	cpw	x,([0x10],y)	; 91 D3 10
	cpw	y,#0x1234	; 90 A3 12 34
	cpw	y,0x10	; 90 B3 10
	cpw	y,0x1234	; 90 C3 12 34
	cpw	y,(x)	; F3
	cpw	y,(0x10,x)	; E3 10
	cpw	y,(0x1234,x)	; D3 12 34
	cpw	y,[0x10]	; 91 C3 10
	cpw	y,([0x10],x)	; 92 D3 10
	cpw	y,([0x1234],x)	; 72 D3 12 34
; ldw: register pairs, loads, stores.
	ldw	x,y	; 93
	ldw	x,sp	; 96
	ldw	y,x	; 90 93
	ldw	y,sp	; 90 96
	ldw	sp,x	; 94
	ldw	sp,y	; 90 94
	ldw	x,#0x1234	; AE 12 34
	ldw	x,#0xFFFF	; AE FF FF
	ldw	x,#-1	; AE FF FF
	ldw	x,#0x10000	; AE 00 00
	ldw	x,0x10	; BE 10
	ldw	x,0x1234	; CE 12 34
	ldw	x,(x)	; FE
	ldw	x,(0x10,x)	; EE 10
	ldw	x,(0x1234,x)	; DE 12 34
	ldw	x,(0x10,sp)	; 1E 10
	ldw	x,[0x10]	; 92 CE 10
	ldw	x,[0x1234]	; 72 CE 12 34
	ldw	x,([0x10],x)	; 92 DE 10
	ldw	x,([0x1234],x)	; 72 DE 12 34
	ldw	y,#0x1234	; 90 AE 12 34
	ldw	y,0x10	; 90 BE 10
	ldw	y,0x1234	; 90 CE 12 34
	ldw	y,(y)	; 90 FE
	ldw	y,(0x10,y)	; 90 EE 10
	ldw	y,(0x1234,y)	; 90 DE 12 34
	ldw	y,(0x10,sp)	; 16 10
	ldw	y,[0x10]	; 91 CE 10
	ldw	y,[0x10].w	; 91 CE 10
	ldw	y,([0x10],y)	; 91 DE 10
	ldw	0x10,x	; BF 10
	ldw	0x1234,x	; CF 12 34
	ldw	(y),x	; 90 FF
	ldw	(0x10,y),x	; 90 EF 10
	ldw	(0x1234,y),x	; 90 DF 12 34
	ldw	(0x10,sp),x	; 1F 10
	ldw	[0x10],x	; 92 CF 10
	ldw	[0x1234],x	; 72 CF 12 34
	ldw	([0x10],y),x	; 91 DF 10
	ldw	0x10,y	; 90 BF 10
	ldw	0x1234,y	; 90 CF 12 34
	ldw	(x),y	; FF
	ldw	(0x10,x),y	; EF 10
	ldw	(0x1234,x),y	; DF 12 34
	ldw	(0x10,sp),y	; 17 10
	ldw	[0x10],y	; 91 CF 10
	ldw	([0x10],x),y	; 92 DF 10
	ldw	([0x1234],x),y	; 72 DF 12 34
; mov: short to short in bytes, otherwise words; an immediate byte to a word address.
	mov	0x10,0x20	; 45 20 10
	mov	*0x10,*0x20	; 45 20 10
	mov	0x1234,0x5678	; 55 56 78 12 34
	mov	0x10,0x1234	; 55 12 34 00 10
	mov	0x1234,0x10	; 55 00 10 12 34
	mov	0x10,#0x55	; 35 55 00 10
	mov	0x1234,#0xFF	; 35 FF 12 34
	mov	0x10,#-128	; 35 80 00 10
; exg, exgw, push, pop, pushw, popw, rrwa, rlwa, mul, div, divw.
	exg	a,xl	; 41
	exg	a,yl	; 61
	exg	a,0x1234	; 31 12 34
	exg	a,0x10	; 31 00 10
	exgw	x,y	; 51
	exgw	y,x	; 51
	pop	a	; 84
	pop	cc	; 86
	pop	0x1234	; 32 12 34
	pop	0x10	; 32 00 10
	push	a	; 88
	push	cc	; 8A
	push	0x1234	; 3B 12 34
	push	#0x55	; 4B 55
	push	#-128	; 4B 80
	push	#-129	; 4B 7F
	popw	x	; 85
	popw	y	; 90 85
	pushw	x	; 89
	pushw	y	; 90 89
	rrwa	x,a	; 01
	rrwa	y,a	; 90 01
	rlwa	x,a	; 02
	rlwa	y,a	; 90 02
	mul	x,a	; 42
	mul	y,a	; 90 42
	div	x,a	; 62
	div	y,a	; 90 62
	divw	x,y	; 65
; jp, call: the address always long.
	jp	0x1234	; CC 12 34
	jp	*0x10	; CC 00 10
	jp	(x)	; FC
	jp	(y)	; 90 FC
	jp	(0x10,x)	; EC 10
	jp	(0x1234,x)	; DC 12 34
	jp	(0x10,y)	; 90 EC 10
	jp	(0x1234,y)	; 90 DC 12 34
	jp	[0x10]	; 92 CC 10
	jp	[0x1234]	; 72 CC 12 34
	jp	([0x10],x)	; 92 DC 10
	jp	([0x1234],x)	; 72 DC 12 34
	jp	([0x10],y)	; 91 DC 10
	call	0x1234	; CD 12 34
	call	*0x10	; CD 00 10
	call	(x)	; FD
	call	(y)	; 90 FD
	call	(0x10,x)	; ED 10
	call	(0x1234,x)	; DD 12 34
	call	(0x10,y)	; 90 ED 10
	call	(0x1234,y)	; 90 DD 12 34
	call	[0x10]	; 92 CD 10
	call	[0x1234]	; 72 CD 12 34
	call	([0x10],x)	; 92 DD 10
	call	([0x1234],x)	; 72 DD 12 34
	call	([0x10],y)	; 91 DD 10
; The far instructions: 24-bit addresses, long pointers.
	jpf	0x123456	; AC 12 34 56
	jpf	0xFFFFFF	; AC FF FF FF
	jpf	[0x1234]	; 92 AC 12 34
	callf	0x123456	; 8D 12 34 56
	callf	0	; 8D 00 00 00
	callf	[0x1234]	; 92 8D 12 34
	ldf	a,0x123456	; BC 12 34 56
	ldf	a,(0x123456,x)	; AF 12 34 56
	ldf	a,(0x123456,y)	; 90 AF 12 34 56
	ldf	a,[0x1234]	; 92 BC 12 34
	ldf	a,([0x1234],x)	; 92 AF 12 34
	ldf	a,([0x1234],y)	; 91 AF 12 34
	ldf	0x123456,a	; BD 12 34 56
	ldf	(0x123456,x),a	; A7 12 34 56
	ldf	(0x123456,y),a	; 90 A7 12 34 56
	ldf	[0x1234],a	; 92 BD 12 34
	ldf	([0x1234],x),a	; 92 A7 12 34
	ldf	([0x1234],y),a	; 91 A7 12 34
	int	0x123456	; 82 12 34 56
	int	#0x8000	; 82 00 80 00
; No operand.
	iret	; 80
	ret	; 81
	trap	; 83
	retf	; 87
	ccf	; 8C
	halt	; 8E
	wfi	; 8F
	rcf	; 98
	scf	; 99
	rim	; 9A
	sim	; 9B
	rvf	; 9C
	nop	; 9D
	wfe	; 72 8F
; Bit operations: the bit number in bits 1-3 of the opcode, the address always a word.
	bset	0x5000,#0	; 72 10 50 00
	bset	0x5000,#7	; 72 1E 50 00
	bset	0x10,#1	; 72 12 00 10
	bres	0x5000,#3	; 72 17 50 00
	bres	*0x10,#7	; 72 1F 00 10
	bcpl	0x5000,#0	; 90 10 50 00
	bcpl	0x10,#5	; 90 1A 00 10
	bccm	0x5000,#7	; 90 1F 50 00
	bccm	0x5000,#2	; 90 15 50 00
; Relative branches: 2 bytes (3 with the prefix 90, 5 for btjt/btjf); . + size + 127 and - 128.
	jra	.	; 20 FE
	jrt	.	; 20 FE
	jrf	.	; 21 FE
	jrugt	.	; 22 FE
	jrule	.	; 23 FE
	jrnc	.	; 24 FE
	jruge	.	; 24 FE
	jrc	.	; 25 FE
	jrult	.	; 25 FE
	jrne	.	; 26 FE
	jreq	.	; 27 FE
	jrnv	.	; 28 FE
	jrv	.	; 29 FE
	jrpl	.	; 2A FE
	jrmi	.	; 2B FE
	jrsgt	.	; 2C FE
	jrsle	.	; 2D FE
	jrsge	.	; 2E FE
	jrslt	.	; 2F FE
	jrnh	.	; 90 28 FD
	jrh	.	; 90 29 FD
	jrnm	.	; 90 2C FD
	jrm	.	; 90 2D FD
	jril	.	; 90 2E FD
	jrih	.	; 90 2F FD
	callr	.	; AD FE
	jra	.+129	; 20 7F
	jra	.-126	; 20 80
	jrne	.+2	; 26 00
	callr	.+129	; AD 7F
	callr	.-126	; AD 80
	jrh	.+130	; 90 29 7F
	jrih	.-125	; 90 2F 80
	btjt	0x5000,#1,.+132	; 72 02 50 00 7F
	btjf	0x5000,#6,.-123	; 72 0D 50 00 80
	btjt	0x10,#7,.	; 72 0E 00 10 FB
	btjf	0x10,#0,.	; 72 01 00 10 FB
; A jp or call in a section other than 0 keeps its 16 low bits.
	.org	0x12000
	jp	0x12345	; CC 23 45
	call	0x1FFFF	; CD FF FF
	jra	.+129	; 20 7F
