; Expected bytes: the F2MC-8L/8FX programming manual's instruction tables, worked by hand;
; there is no independent tool for the F2MC-8 here.
	.area	C (ABS)
	.org	0x1000
	mov	a,#0x12	; 04 12
	mov	a,0x80	; 05 80
	mov	a,*0x10	; 05 10
	mov	a,0x00FF	; 05 FF
	mov	a,0x0100	; 60 01 00
	mov	a,0xFF80	; 60 FF 80
	mov	a,@ix	; 06 00
	mov	a,@ix+5	; 06 05
	mov	a,@ix+-128	; 06 80
	mov	a,@ix+127	; 06 7F
	mov	a,@ep	; 07
	mov	a,@a	; 92
	mov	a,r0	; 08
	mov	a,r1	; 09
	mov	a,r2	; 0A
	mov	a,r3	; 0B
	mov	a,r4	; 0C
	mov	a,r5	; 0D
	mov	a,r6	; 0E
	mov	a,r7	; 0F
	mov	0x20,a	; 45 20
	mov	0x1234,a	; 61 12 34
	mov	@ix+3,a	; 46 03
	mov	@ep,a	; 47
	mov	r7,a	; 4F
	mov	@a,t	; 82
	mov	0x20,#1	; 85 20 01
	mov	@ix+2,#3	; 86 02 03
	mov	@ep,#4	; 87 04
	mov	r0,#5	; 88 05
	mov	r7,#255	; 8F FF
	mov	a,#-1	; 04 FF
	mov	a,#>0x1234	; 04 12
	movw	a,pc	; F0
	movw	a,sp	; F1
	movw	a,ix	; F2
	movw	a,ep	; F3
	movw	a,ps	; 70
	movw	a,#0x1234	; E4 12 34
	movw	a,0x20	; C5 20
	movw	a,0x1234	; C4 12 34
	movw	a,@ix+1	; C6 01
	movw	a,@ep	; C7
	movw	a,@a	; 93
	movw	pc,a	; E0
	movw	sp,a	; E1
	movw	ix,a	; E2
	movw	ep,a	; E3
	movw	ps,a	; 71
	movw	0x20,a	; D5 20
	movw	0x1234,a	; D4 12 34
	movw	@ix+1,a	; D6 01
	movw	@ep,a	; D7
	movw	@a,t	; 83
	movw	sp,#0x100	; E5 01 00
	movw	ix,#2	; E6 00 02
	movw	ep,#0xFFFF	; E7 FF FF
	cmp	a	; 12
	cmpw	a	; 13
	cmp	a,#7	; 14 07
	cmp	a,0x20	; 15 20
	cmp	a,@ix+1	; 16 01
	cmp	a,@ep	; 17
	cmp	a,r3	; 1B
	addc	a	; 22
	addcw	a	; 23
	addc	a,#7	; 24 07
	addc	a,0x20	; 25 20
	addc	a,@ix+1	; 26 01
	addc	a,@ep	; 27
	addc	a,r3	; 2B
	subc	a	; 32
	subcw	a	; 33
	subc	a,#7	; 34 07
	subc	a,0x20	; 35 20
	subc	a,@ix+1	; 36 01
	subc	a,@ep	; 37
	subc	a,r3	; 3B
	xor	a	; 52
	xorw	a	; 53
	xor	a,#7	; 54 07
	xor	a,0x20	; 55 20
	xor	a,@ix+1	; 56 01
	xor	a,@ep	; 57
	xor	a,r3	; 5B
	and	a	; 62
	andw	a	; 63
	and	a,#7	; 64 07
	and	a,0x20	; 65 20
	and	a,@ix+1	; 66 01
	and	a,@ep	; 67
	and	a,r3	; 6B
	or	a	; 72
	orw	a	; 73
	or	a,#7	; 74 07
	or	a,0x20	; 75 20
	or	a,@ix+1	; 76 01
	or	a,@ep	; 77
	or	a,r3	; 7B
	cmp	0x20,#1	; 95 20 01
	cmp	@ix+2,#3	; 96 02 03
	cmp	@ep,#4	; 97 04
	cmp	r6,#5	; 9E 05
	mulu	a	; 01
	divu	a	; 11
	rolc	a	; 02
	rorc	a	; 03
	jmp	@a	; E0
	jmp	0x1234	; 21 12 34
	jmp	0x20	; 21 00 20
	call	0xABCD	; 31 AB CD
	callv	#0	; E8
	callv	#7	; EF
	pushw	a	; 40
	pushw	ix	; 41
	popw	a	; 50
	popw	ix	; 51
	xch	a,t	; 42
	xchw	a,t	; 43
	xchw	a,pc	; F4
	xchw	a,sp	; F5
	xchw	a,ix	; F6
	xchw	a,ep	; F7
	clrb	0x20:0	; A0 20
	setb	0x30:0	; A8 30
	clrb	0x20:7	; A7 20
	setb	0x30:7	; AF 30
	dec	r0	; D8
	inc	r0	; C8
	dec	r7	; DF
	inc	r7	; CF
	decw	a	; D0
	decw	sp	; D1
	decw	ix	; D2
	decw	ep	; D3
	incw	a	; C0
	incw	sp	; C1
	incw	ix	; C2
	incw	ep	; C3
	nop	; 00
	swap	; 10
	ret	; 20
	reti	; 30
	clri	; 80
	clrc	; 81
	daa	; 84
	seti	; 90
	setc	; 91
	das	; 94

; Branches: the displacement from the end of the instruction, -128..127.
	.org	0x2000
	bnc	.+2	; F8 00
	bc	.+2	; F9 00
	bp	.+2	; FA 00
	bn	.+2	; FB 00
	bnz	.+2	; FC 00
	bz	.+2	; FD 00
	bge	.+2	; FE 00
	blt	.+2	; FF 00
	bhs	.+2	; F8 00
	blo	.+2	; F9 00
	bne	.+2	; FC 00
	beq	.+2	; FD 00
	bz	.+2-128	; FD 80
	bz	.+2+127	; FD 7F
	bz	.	; FD FE
	bbc	0x20:1,.+3	; B1 20 00
	bbs	0x20:7,.+3-128	; BF 20 80
	bbs	0x20:0,.+3+127	; B8 20 7F
