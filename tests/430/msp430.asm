; Expected words: the MSP430 family user's guide field layout, computed by the script that
; wrote this file (not by the assembler). Every line without a symbolic operand, a jump or an
; emulated @Rn+ destination was cross-checked with llvm-mc 14 (-triple=msp430 -show-encoding),
; except the forms llvm-mc refuses (@Rn+ source to a memory destination, push from memory,
; pop.b, pop to an absolute address, br @Rn+), which rest on the layout alone.
	.area	C (ABS)
	.org	0x1000
	mov	r4,r5	; 05 44
	mov	r4,2(r6)	; 86 44 02 00
	mov	r4,&0x0300	; 82 44 00 03
	mov	6(r7),r5	; 15 47 06 00
	mov	6(r7),2(r6)	; 96 47 06 00 02 00
	mov	6(r7),&0x0300	; 92 47 06 00 00 03
	mov	&0x0200,r5	; 15 42 00 02
	mov	&0x0200,2(r6)	; 96 42 00 02 02 00
	mov	&0x0200,&0x0300	; 92 42 00 02 00 03
	mov	@r9,r5	; 25 49
	mov	@r9,2(r6)	; A6 49 02 00
	mov	@r9,&0x0300	; A2 49 00 03
	mov	@r10+,r5	; 35 4A
	mov	@r10+,2(r6)	; B6 4A 02 00
	mov	@r10+,&0x0300	; B2 4A 00 03
	mov	#0x1234,r5	; 35 40 34 12
	mov	#0x1234,2(r6)	; B6 40 34 12 02 00
	mov	#0x1234,&0x0300	; B2 40 34 12 00 03
	mov	#0,r5	; 05 43
	mov	#0,2(r6)	; 86 43 02 00
	mov	#0,&0x0300	; 82 43 00 03
	mov	#1,r5	; 15 43
	mov	#1,2(r6)	; 96 43 02 00
	mov	#1,&0x0300	; 92 43 00 03
	mov	#2,r5	; 25 43
	mov	#2,2(r6)	; A6 43 02 00
	mov	#2,&0x0300	; A2 43 00 03
	mov	#4,r5	; 25 42
	mov	#4,2(r6)	; A6 42 02 00
	mov	#4,&0x0300	; A2 42 00 03
	mov	#8,r5	; 35 42
	mov	#8,2(r6)	; B6 42 02 00
	mov	#8,&0x0300	; B2 42 00 03
	mov	#-1,r5	; 35 43
	mov	#-1,2(r6)	; B6 43 02 00
	mov	#-1,&0x0300	; B2 43 00 03
	mov	#3,r5	; 35 40 03 00
	mov	#3,2(r6)	; B6 40 03 00 02 00
	mov	#3,&0x0300	; B2 40 03 00 00 03
	mov	(r11),r5	; 25 4B
	mov	(r11),2(r6)	; A6 4B 02 00
	mov	(r11),&0x0300	; A2 4B 00 03
	mov	(r12)+,r5	; 35 4C
	mov	(r12)+,2(r6)	; B6 4C 02 00
	mov	(r12)+,&0x0300	; B2 4C 00 03
	mov.b	r4,r5	; 45 44
	mov.b	@r10+,r5	; 75 4A
	mov.b	#0x1234,r5	; 75 40 34 12
	mov.b	#1,r5	; 55 43
	add	r4,r5	; 05 54
	add	r4,2(r6)	; 86 54 02 00
	add	r4,&0x0300	; 82 54 00 03
	add	6(r7),r5	; 15 57 06 00
	add	6(r7),2(r6)	; 96 57 06 00 02 00
	add	6(r7),&0x0300	; 92 57 06 00 00 03
	add	&0x0200,r5	; 15 52 00 02
	add	&0x0200,2(r6)	; 96 52 00 02 02 00
	add	&0x0200,&0x0300	; 92 52 00 02 00 03
	add	@r9,r5	; 25 59
	add	@r9,2(r6)	; A6 59 02 00
	add	@r9,&0x0300	; A2 59 00 03
	add	@r10+,r5	; 35 5A
	add	@r10+,2(r6)	; B6 5A 02 00
	add	@r10+,&0x0300	; B2 5A 00 03
	add	#0x1234,r5	; 35 50 34 12
	add	#0x1234,2(r6)	; B6 50 34 12 02 00
	add	#0x1234,&0x0300	; B2 50 34 12 00 03
	add	#0,r5	; 05 53
	add	#0,2(r6)	; 86 53 02 00
	add	#0,&0x0300	; 82 53 00 03
	add	#1,r5	; 15 53
	add	#1,2(r6)	; 96 53 02 00
	add	#1,&0x0300	; 92 53 00 03
	add	#2,r5	; 25 53
	add	#2,2(r6)	; A6 53 02 00
	add	#2,&0x0300	; A2 53 00 03
	add	#4,r5	; 25 52
	add	#4,2(r6)	; A6 52 02 00
	add	#4,&0x0300	; A2 52 00 03
	add	#8,r5	; 35 52
	add	#8,2(r6)	; B6 52 02 00
	add	#8,&0x0300	; B2 52 00 03
	add	#-1,r5	; 35 53
	add	#-1,2(r6)	; B6 53 02 00
	add	#-1,&0x0300	; B2 53 00 03
	add	#3,r5	; 35 50 03 00
	add	#3,2(r6)	; B6 50 03 00 02 00
	add	#3,&0x0300	; B2 50 03 00 00 03
	add	(r11),r5	; 25 5B
	add	(r11),2(r6)	; A6 5B 02 00
	add	(r11),&0x0300	; A2 5B 00 03
	add	(r12)+,r5	; 35 5C
	add	(r12)+,2(r6)	; B6 5C 02 00
	add	(r12)+,&0x0300	; B2 5C 00 03
	add.b	r4,r5	; 45 54
	add.b	@r10+,r5	; 75 5A
	add.b	#0x1234,r5	; 75 50 34 12
	add.b	#1,r5	; 55 53
	addc	r4,r5	; 05 64
	addc	6(r7),r5	; 15 67 06 00
	addc	&0x0200,r5	; 15 62 00 02
	addc	@r9,r5	; 25 69
	addc	@r10+,r5	; 35 6A
	addc	#0x1234,r5	; 35 60 34 12
	addc	#0,r5	; 05 63
	addc	#1,r5	; 15 63
	addc	#2,r5	; 25 63
	addc	#4,r5	; 25 62
	addc	#8,r5	; 35 62
	addc	#-1,r5	; 35 63
	addc	#3,r5	; 35 60 03 00
	addc	(r11),r5	; 25 6B
	addc	(r12)+,r5	; 35 6C
	addc.b	r4,r5	; 45 64
	addc.b	@r10+,r5	; 75 6A
	addc.b	#0x1234,r5	; 75 60 34 12
	addc.b	#1,r5	; 55 63
	subc	r4,r5	; 05 74
	subc	6(r7),r5	; 15 77 06 00
	subc	&0x0200,r5	; 15 72 00 02
	subc	@r9,r5	; 25 79
	subc	@r10+,r5	; 35 7A
	subc	#0x1234,r5	; 35 70 34 12
	subc	#0,r5	; 05 73
	subc	#1,r5	; 15 73
	subc	#2,r5	; 25 73
	subc	#4,r5	; 25 72
	subc	#8,r5	; 35 72
	subc	#-1,r5	; 35 73
	subc	#3,r5	; 35 70 03 00
	subc	(r11),r5	; 25 7B
	subc	(r12)+,r5	; 35 7C
	subc.b	r4,r5	; 45 74
	subc.b	@r10+,r5	; 75 7A
	subc.b	#0x1234,r5	; 75 70 34 12
	subc.b	#1,r5	; 55 73
	sub	r4,r5	; 05 84
	sub	6(r7),r5	; 15 87 06 00
	sub	&0x0200,r5	; 15 82 00 02
	sub	@r9,r5	; 25 89
	sub	@r10+,r5	; 35 8A
	sub	#0x1234,r5	; 35 80 34 12
	sub	#0,r5	; 05 83
	sub	#1,r5	; 15 83
	sub	#2,r5	; 25 83
	sub	#4,r5	; 25 82
	sub	#8,r5	; 35 82
	sub	#-1,r5	; 35 83
	sub	#3,r5	; 35 80 03 00
	sub	(r11),r5	; 25 8B
	sub	(r12)+,r5	; 35 8C
	sub.b	r4,r5	; 45 84
	sub.b	@r10+,r5	; 75 8A
	sub.b	#0x1234,r5	; 75 80 34 12
	sub.b	#1,r5	; 55 83
	cmp	r4,r5	; 05 94
	cmp	6(r7),r5	; 15 97 06 00
	cmp	&0x0200,r5	; 15 92 00 02
	cmp	@r9,r5	; 25 99
	cmp	@r10+,r5	; 35 9A
	cmp	#0x1234,r5	; 35 90 34 12
	cmp	#0,r5	; 05 93
	cmp	#1,r5	; 15 93
	cmp	#2,r5	; 25 93
	cmp	#4,r5	; 25 92
	cmp	#8,r5	; 35 92
	cmp	#-1,r5	; 35 93
	cmp	#3,r5	; 35 90 03 00
	cmp	(r11),r5	; 25 9B
	cmp	(r12)+,r5	; 35 9C
	cmp.b	r4,r5	; 45 94
	cmp.b	@r10+,r5	; 75 9A
	cmp.b	#0x1234,r5	; 75 90 34 12
	cmp.b	#1,r5	; 55 93
	dadd	r4,r5	; 05 A4
	dadd	6(r7),r5	; 15 A7 06 00
	dadd	&0x0200,r5	; 15 A2 00 02
	dadd	@r9,r5	; 25 A9
	dadd	@r10+,r5	; 35 AA
	dadd	#0x1234,r5	; 35 A0 34 12
	dadd	#0,r5	; 05 A3
	dadd	#1,r5	; 15 A3
	dadd	#2,r5	; 25 A3
	dadd	#4,r5	; 25 A2
	dadd	#8,r5	; 35 A2
	dadd	#-1,r5	; 35 A3
	dadd	#3,r5	; 35 A0 03 00
	dadd	(r11),r5	; 25 AB
	dadd	(r12)+,r5	; 35 AC
	dadd.b	r4,r5	; 45 A4
	dadd.b	@r10+,r5	; 75 AA
	dadd.b	#0x1234,r5	; 75 A0 34 12
	dadd.b	#1,r5	; 55 A3
	bit	r4,r5	; 05 B4
	bit	6(r7),r5	; 15 B7 06 00
	bit	&0x0200,r5	; 15 B2 00 02
	bit	@r9,r5	; 25 B9
	bit	@r10+,r5	; 35 BA
	bit	#0x1234,r5	; 35 B0 34 12
	bit	#0,r5	; 05 B3
	bit	#1,r5	; 15 B3
	bit	#2,r5	; 25 B3
	bit	#4,r5	; 25 B2
	bit	#8,r5	; 35 B2
	bit	#-1,r5	; 35 B3
	bit	#3,r5	; 35 B0 03 00
	bit	(r11),r5	; 25 BB
	bit	(r12)+,r5	; 35 BC
	bit.b	r4,r5	; 45 B4
	bit.b	@r10+,r5	; 75 BA
	bit.b	#0x1234,r5	; 75 B0 34 12
	bit.b	#1,r5	; 55 B3
	bic	r4,r5	; 05 C4
	bic	6(r7),r5	; 15 C7 06 00
	bic	&0x0200,r5	; 15 C2 00 02
	bic	@r9,r5	; 25 C9
	bic	@r10+,r5	; 35 CA
	bic	#0x1234,r5	; 35 C0 34 12
	bic	#0,r5	; 05 C3
	bic	#1,r5	; 15 C3
	bic	#2,r5	; 25 C3
	bic	#4,r5	; 25 C2
	bic	#8,r5	; 35 C2
	bic	#-1,r5	; 35 C3
	bic	#3,r5	; 35 C0 03 00
	bic	(r11),r5	; 25 CB
	bic	(r12)+,r5	; 35 CC
	bic.b	r4,r5	; 45 C4
	bic.b	@r10+,r5	; 75 CA
	bic.b	#0x1234,r5	; 75 C0 34 12
	bic.b	#1,r5	; 55 C3
	bis	r4,r5	; 05 D4
	bis	6(r7),r5	; 15 D7 06 00
	bis	&0x0200,r5	; 15 D2 00 02
	bis	@r9,r5	; 25 D9
	bis	@r10+,r5	; 35 DA
	bis	#0x1234,r5	; 35 D0 34 12
	bis	#0,r5	; 05 D3
	bis	#1,r5	; 15 D3
	bis	#2,r5	; 25 D3
	bis	#4,r5	; 25 D2
	bis	#8,r5	; 35 D2
	bis	#-1,r5	; 35 D3
	bis	#3,r5	; 35 D0 03 00
	bis	(r11),r5	; 25 DB
	bis	(r12)+,r5	; 35 DC
	bis.b	r4,r5	; 45 D4
	bis.b	@r10+,r5	; 75 DA
	bis.b	#0x1234,r5	; 75 D0 34 12
	bis.b	#1,r5	; 55 D3
	xor	r4,r5	; 05 E4
	xor	6(r7),r5	; 15 E7 06 00
	xor	&0x0200,r5	; 15 E2 00 02
	xor	@r9,r5	; 25 E9
	xor	@r10+,r5	; 35 EA
	xor	#0x1234,r5	; 35 E0 34 12
	xor	#0,r5	; 05 E3
	xor	#1,r5	; 15 E3
	xor	#2,r5	; 25 E3
	xor	#4,r5	; 25 E2
	xor	#8,r5	; 35 E2
	xor	#-1,r5	; 35 E3
	xor	#3,r5	; 35 E0 03 00
	xor	(r11),r5	; 25 EB
	xor	(r12)+,r5	; 35 EC
	xor.b	r4,r5	; 45 E4
	xor.b	@r10+,r5	; 75 EA
	xor.b	#0x1234,r5	; 75 E0 34 12
	xor.b	#1,r5	; 55 E3
	and	r4,r5	; 05 F4
	and	6(r7),r5	; 15 F7 06 00
	and	&0x0200,r5	; 15 F2 00 02
	and	@r9,r5	; 25 F9
	and	@r10+,r5	; 35 FA
	and	#0x1234,r5	; 35 F0 34 12
	and	#0,r5	; 05 F3
	and	#1,r5	; 15 F3
	and	#2,r5	; 25 F3
	and	#4,r5	; 25 F2
	and	#8,r5	; 35 F2
	and	#-1,r5	; 35 F3
	and	#3,r5	; 35 F0 03 00
	and	(r11),r5	; 25 FB
	and	(r12)+,r5	; 35 FC
	and.b	r4,r5	; 45 F4
	and.b	@r10+,r5	; 75 FA
	and.b	#0x1234,r5	; 75 F0 34 12
	and.b	#1,r5	; 55 F3
	mov.w	r4,r5	; 05 44
	mov	r4,@r5+	; 85 44 00 00 25 53
	mov.b	r4,@r5+	; C5 44 00 00 15 53
	mov	r4,@sp+	; 81 44 00 00 21 53
	mov.b	r4,@sp+	; C1 44 00 00 21 53
	mov	r4,@r6	; 86 44 00 00
	rrc	r8	; 08 10
	rrc	4(r9)	; 19 10 04 00
	rrc	&0x0400	; 12 10 00 04
	rrc	@r10	; 2A 10
	rrc	@r11+	; 3B 10
	rrc.b	r8	; 48 10
	rrc.b	4(r9)	; 59 10 04 00
	rrc.b	&0x0400	; 52 10 00 04
	rrc.b	@r10	; 6A 10
	rrc.b	@r11+	; 7B 10
	swpb	r8	; 88 10
	swpb	4(r9)	; 99 10 04 00
	swpb	&0x0400	; 92 10 00 04
	swpb	@r10	; AA 10
	swpb	@r11+	; BB 10
	rra	r8	; 08 11
	rra	4(r9)	; 19 11 04 00
	rra	&0x0400	; 12 11 00 04
	rra	@r10	; 2A 11
	rra	@r11+	; 3B 11
	rra.b	r8	; 48 11
	rra.b	4(r9)	; 59 11 04 00
	rra.b	&0x0400	; 52 11 00 04
	rra.b	@r10	; 6A 11
	rra.b	@r11+	; 7B 11
	sxt	r8	; 88 11
	sxt	4(r9)	; 99 11 04 00
	sxt	&0x0400	; 92 11 00 04
	sxt	@r10	; AA 11
	sxt	@r11+	; BB 11
	push	r8	; 08 12
	push	4(r9)	; 19 12 04 00
	push	&0x0400	; 12 12 00 04
	push	@r10	; 2A 12
	push	@r11+	; 3B 12
	push.b	r8	; 48 12
	push.b	4(r9)	; 59 12 04 00
	push.b	&0x0400	; 52 12 00 04
	push.b	@r10	; 6A 12
	push.b	@r11+	; 7B 12
	call	r8	; 88 12
	call	4(r9)	; 99 12 04 00
	call	&0x0400	; 92 12 00 04
	call	@r10	; AA 12
	call	@r11+	; BB 12
	call	#0x1234	; B0 12 34 12
	push	#0x5678	; 30 12 78 56
	push	#8	; 32 12
	push	#0	; 03 12
	push	&0x200	; 12 12 00 02
	reti	; 00 13
	adc	r7	; 07 63
	adc.b	2(r8)	; C8 63 02 00
	clr	r7	; 07 43
	clr.b	2(r8)	; C8 43 02 00
	dadc	r7	; 07 A3
	dadc.b	2(r8)	; C8 A3 02 00
	dec	r7	; 17 83
	dec.b	2(r8)	; D8 83 02 00
	decd	r7	; 27 83
	decd.b	2(r8)	; E8 83 02 00
	inc	r7	; 17 53
	inc.b	2(r8)	; D8 53 02 00
	incd	r7	; 27 53
	incd.b	2(r8)	; E8 53 02 00
	inv	r7	; 37 E3
	inv.b	2(r8)	; F8 E3 02 00
	pop	r7	; 37 41
	pop.b	2(r8)	; F8 41 02 00
	sbc	r7	; 07 73
	sbc.b	2(r8)	; C8 73 02 00
	tst	r7	; 07 93
	tst.b	2(r8)	; C8 93 02 00
	inc	@r5+	; 95 53 00 00 25 53
	pop.w	&0x0200	; B2 41 00 02
	rla	r5	; 05 55
	rla.b	4(r6)	; D6 56 04 00 04 00
	rla	&0x0200	; 92 52 00 02 00 02
	rlc	r5	; 05 65
	rlc.b	4(r6)	; D6 66 04 00 04 00
	rlc	&0x0200	; 92 62 00 02 00 02
	rla	@r5+	; B5 55 FE FF
	rlc.b	@r5+	; F5 65 FF FF
	br	r5	; 00 45
	br	#0x1234	; 30 40 34 12
	bra	&0x0200	; 10 42 00 02
	branch	@r6+	; 30 46
	br	#0	; 30 40 00 00
	clrc	; 12 C3
	clrn	; 22 C2
	clrz	; 22 C3
	setc	; 12 D3
	setn	; 22 D2
	setz	; 22 D3
	dint	; 32 C2
	eint	; 32 D2
	nop	; 03 43
	ret	; 30 41

; Symbolic operands (offset from the extension word) and jumps at both limits.
tgt:	mov	tgt,r5	; 15 40 FE FF
	mov	r5,tgt	; 80 45 FA FF
	mov	tgt,tgt	; 90 40 F6 FF F4 FF
	push	tgt	; 10 12 F0 FF
	jne	tgt	; F6 23
	jnz	tgt	; F5 23
	jeq	tgt	; F4 27
	jz	tgt	; F3 27
	jnc	tgt	; F2 2B
	jlo	tgt	; F1 2B
	jc	tgt	; F0 2F
	jhs	tgt	; EF 2F
	jn	tgt	; EE 33
	jge	tgt	; ED 37
	jl	tgt	; EC 3B
	jmp	tgt	; EB 3F
	jmp	.	; FF 3F
	jmp	.+2	; 00 3C
	jmp	.-1022	; 00 3E
	jmp	.+1024	; FF 3D
