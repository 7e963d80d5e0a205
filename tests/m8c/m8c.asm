; Expected bytes: the M8C opcode map of the PSoC technical reference manual, worked by hand;
; there is no independent tool for the M8C here.
	.area	C (ABS)
	.org	0x100
	add	a,#0x12	; 01 12
	add	a,[0x34]	; 02 34
	add	a,[x+5]	; 03 05
	add	[0x34],a	; 04 34
	add	[x+6],a	; 05 06
	add	[0x34],#1	; 06 34 01
	add	[x-1],#2	; 07 FF 02
	adc	a,#0x12	; 09 12
	adc	a,[0x34]	; 0A 34
	adc	a,[x+5]	; 0B 05
	adc	[0x34],a	; 0C 34
	adc	[x+6],a	; 0D 06
	adc	[0x34],#1	; 0E 34 01
	adc	[x-1],#2	; 0F FF 02
	sub	a,#0x12	; 11 12
	sub	a,[0x34]	; 12 34
	sub	a,[x+5]	; 13 05
	sub	[0x34],a	; 14 34
	sub	[x+6],a	; 15 06
	sub	[0x34],#1	; 16 34 01
	sub	[x-1],#2	; 17 FF 02
	sbb	a,#0x12	; 19 12
	sbb	a,[0x34]	; 1A 34
	sbb	a,[x+5]	; 1B 05
	sbb	[0x34],a	; 1C 34
	sbb	[x+6],a	; 1D 06
	sbb	[0x34],#1	; 1E 34 01
	sbb	[x-1],#2	; 1F FF 02
	and	a,#0x12	; 21 12
	and	a,[0x34]	; 22 34
	and	a,[x+5]	; 23 05
	and	[0x34],a	; 24 34
	and	[x+6],a	; 25 06
	and	[0x34],#1	; 26 34 01
	and	[x-1],#2	; 27 FF 02
	or	a,#0x12	; 29 12
	or	a,[0x34]	; 2A 34
	or	a,[x+5]	; 2B 05
	or	[0x34],a	; 2C 34
	or	[x+6],a	; 2D 06
	or	[0x34],#1	; 2E 34 01
	or	[x-1],#2	; 2F FF 02
	xor	a,#0x12	; 31 12
	xor	a,[0x34]	; 32 34
	xor	a,[x+5]	; 33 05
	xor	[0x34],a	; 34 34
	xor	[x+6],a	; 35 06
	xor	[0x34],#1	; 36 34 01
	xor	[x-1],#2	; 37 FF 02
	add	sp,#2	; 38 02
	add	a,5	; 01 05
	add	a,#-1	; 01 FF
	add	a,#255	; 01 FF
	add	a,#>0x1234	; 01 12
	cmp	a,#1	; 39 01
	cmp	a,[2]	; 3A 02
	cmp	a,[x+3]	; 3B 03
	cmp	[4],#5	; 3C 04 05
	cmp	[x+6],#7	; 3D 06 07
	and	f,~4	; 70 FB
	or	f,1	; 71 01
	xor	f,#2	; 72 02
	and	reg[0x10],#1	; 41 10 01
	and	reg[x+2],#3	; 42 02 03
	or	reg[0x10],#1	; 43 10 01
	or	reg[x+2],#3	; 44 02 03
	xor	reg[0x10],#1	; 45 10 01
	xor	reg[x+2],#3	; 46 02 03
	asl	a	; 64
	asl	[0x20]	; 65 20
	asl	[x+1]	; 66 01
	asr	a	; 67
	asr	[0x20]	; 68 20
	asr	[x+1]	; 69 01
	rlc	a	; 6A
	rlc	[0x20]	; 6B 20
	rlc	[x+1]	; 6C 01
	rrc	a	; 6D
	rrc	[0x20]	; 6E 20
	rrc	[x+1]	; 6F 01
	cpl	a	; 73
	inc	a	; 74
	inc	x	; 75
	inc	[0x20]	; 76 20
	inc	[x+1]	; 77 01
	dec	a	; 78
	dec	x	; 79
	dec	[0x20]	; 7A 20
	dec	[x+1]	; 7B 01
	tst	[0x20],#1	; 47 20 01
	tst	[x+2],#3	; 48 02 03
	tst	reg[0x20],#1	; 49 20 01
	tst	reg[x+2],#3	; 4A 02 03
	swap	a,x	; 4B
	swap	a,[0x20]	; 4C 20
	swap	x,[0x20]	; 4D 20
	swap	a,sp	; 4E
	mvi	a,[[0x10]++]	; 3E 10
	mvi	a,[0x10]	; 3E 10
	mvi	[[0x11]++],a	; 3F 11
	mvi	[0x11],a	; 3F 11
	mov	a,x	; 5B
	mov	a,#1	; 50 01
	mov	a,[2]	; 51 02
	mov	a,[x+3]	; 52 03
	mov	a,reg[4]	; 5D 04
	mov	a,reg[x+5]	; 5E 05
	mov	x,a	; 5C
	mov	x,sp	; 4F
	mov	x,#6	; 57 06
	mov	x,[7]	; 58 07
	mov	x,[x+8]	; 59 08
	mov	[9],a	; 53 09
	mov	[9],x	; 5A 09
	mov	[9],#10	; 55 09 0A
	mov	[9],[11]	; 5F 09 0B
	mov	[x+12],a	; 54 0C
	mov	[x+12],#13	; 56 0C 0D
	mov	reg[14],a	; 60 0E
	mov	reg[14],#15	; 62 0E 0F
	mov	reg[x+16],a	; 61 10
	mov	reg[x+16],#17	; 63 10 11
	mov	a,[x]	; 52 00
	mov	a,[X+0x7F]	; 52 7F
	push	a	; 08
	push	x	; 10
	pop	a	; 18
	pop	x	; 20
	ssc	; 00
	romx	; 28
	halt	; 30
	nop	; 40
	reti	; 7E
	ret	; 7F
	lcall	0x1234	; 7C 12 34
	ljmp	0xFFFF	; 7D FF FF

; Relative: from the address after the opcode byte (call and index: after the instruction).
	.org	0x1000
	jmp	.+2	; 80 01
	jz	.+2	; A0 01
	jnz	.+2	; B0 01
	jc	.+2	; C0 01
	jnc	.+2	; D0 01
	jacc	.+2	; E0 01
	jmp	.+1-2048	; 88 00
	jmp	.+1+2047	; 87 FF
c0:	call	c0	; 9F FE
	call	.+2-2048	; 98 00
	index	.+2+2047	; F7 FF
	index	.+2	; F0 00
; Names beginning with x inside brackets are symbols, not the X register.
	mov	a,[x_var]	; 51 03
	mov	a,[x.y]	; 51 04
	mov	a,[x$1]	; 51 05
x_var	=	3
x.y	=	4
x$1	=	5
