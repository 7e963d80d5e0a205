; Expected bytes: h8300-hms-as (GNU as 2.16.1, -Ttext=0x1000, objcopy to binary) on the same
; instructions in its own syntax: @(d:16,Rn) for @[d,Rn], @aa:8 and @aa:16 for the short and
; long absolute forms, orc/xorc/andc for the CCR forms of or/xor/and. Two lines by hand: jmp and
; jsr @0xff20 (GNU as sign-extends an address >= 0x8000 into the second byte, the H8/300H
; 24-bit form; the H8/300 programming manual gives 5A 00 / 5E 00 and h8300-hms-objdump -m h8300
; decodes 5A 00 FF 20 as jmp @0xff20).
	.area	C (ABS)
	.org	0x1000
	mov.b	r0h,r5h	; 0C 05
	mov.b	r1h,r6h	; 0C 16
	mov.b	r2h,r7h	; 0C 27
	mov.b	r3h,r0l	; 0C 38
	mov.b	r4h,r1l	; 0C 49
	mov.b	r5h,r2l	; 0C 5A
	mov.b	r6h,r3l	; 0C 6B
	mov.b	r7h,r4l	; 0C 7C
	mov.b	r0l,r5l	; 0C 8D
	mov.b	r1l,r6l	; 0C 9E
	mov.b	r2l,r7l	; 0C AF
	mov.b	r3l,r0h	; 0C B0
	mov.b	r4l,r1h	; 0C C1
	mov.b	r5l,r2h	; 0C D2
	mov.b	r6l,r3h	; 0C E3
	mov.b	r7l,r4h	; 0C F4
	mov	r3h,r4l	; 0C 3C
	mov	sph,spl	; 0C 7F
	mov.w	r0,r3	; 0D 03
	mov.w	r1,r4	; 0D 14
	mov.w	r2,r5	; 0D 25
	mov.w	r3,r6	; 0D 36
	mov.w	r4,r7	; 0D 47
	mov.w	r5,r0	; 0D 50
	mov.w	r6,r1	; 0D 61
	mov.w	r7,r2	; 0D 72
	mov	r5,sp	; 0D 57
	mov	sp,r0	; 0D 70
	mov.b	@r0,r1l	; 68 09
	mov.b	r1l,@r0	; 68 89
	mov.b	@r0+,r1l	; 6C 09
	mov.b	r1l,@-r0	; 6C 89
	mov.b	@[0x1234,r0],r1l	; 6E 09 12 34
	mov.b	r1l,@[-2,r0]	; 6E 89 FF FE
	mov.b	@r3,r1l	; 68 39
	mov.b	r1l,@r3	; 68 B9
	mov.b	@r3+,r1l	; 6C 39
	mov.b	r1l,@-r3	; 6C B9
	mov.b	@[0x1234,r3],r1l	; 6E 39 12 34
	mov.b	r1l,@[-2,r3]	; 6E B9 FF FE
	mov.b	@r6,r1l	; 68 69
	mov.b	r1l,@r6	; 68 E9
	mov.b	@r6+,r1l	; 6C 69
	mov.b	r1l,@-r6	; 6C E9
	mov.b	@[0x1234,r6],r1l	; 6E 69 12 34
	mov.b	r1l,@[-2,r6]	; 6E E9 FF FE
	mov.b	@r5,r1l	; 68 59
	mov.b	r1l,@r5	; 68 D9
	mov.b	@r5+,r1l	; 6C 59
	mov.b	r1l,@-r5	; 6C D9
	mov.b	@[0x1234,r5],r1l	; 6E 59 12 34
	mov.b	r1l,@[-2,r5]	; 6E D9 FF FE
	mov.b	@[0,r2],r4h	; 6E 24 00 00
	mov.b	@[0xffff,r2],r4l	; 6E 2C FF FF
	mov.b	@0x1234,r1l	; 6A 09 12 34
	mov.b	r1l,@0x1234	; 6A 89 12 34
	mov.b	0x2000,r1l	; 6A 09 20 00
	mov.b	r1l,0x2000	; 6A 89 20 00
	mov.w	@r0,r1	; 69 01
	mov.w	r1,@r0	; 69 81
	mov.w	@r0+,r1	; 6D 01
	mov.w	r1,@-r0	; 6D 81
	mov.w	@[0x1234,r0],r1	; 6F 01 12 34
	mov.w	r1,@[-2,r0]	; 6F 81 FF FE
	mov.w	@r3,r1	; 69 31
	mov.w	r1,@r3	; 69 B1
	mov.w	@r3+,r1	; 6D 31
	mov.w	r1,@-r3	; 6D B1
	mov.w	@[0x1234,r3],r1	; 6F 31 12 34
	mov.w	r1,@[-2,r3]	; 6F B1 FF FE
	mov.w	@r6,r1	; 69 61
	mov.w	r1,@r6	; 69 E1
	mov.w	@r6+,r1	; 6D 61
	mov.w	r1,@-r6	; 6D E1
	mov.w	@[0x1234,r6],r1	; 6F 61 12 34
	mov.w	r1,@[-2,r6]	; 6F E1 FF FE
	mov.w	@sp,r1	; 69 71
	mov.w	r1,@sp	; 69 F1
	mov.w	@sp+,r1	; 6D 71
	mov.w	r1,@-sp	; 6D F1
	mov.w	@[0x1234,sp],r1	; 6F 71 12 34
	mov.w	r1,@[-2,sp]	; 6F F1 FF FE
	mov.w	@[0,r2],r4	; 6F 24 00 00
	mov.w	@[0xffff,r2],r4	; 6F 24 FF FF
	mov.w	@0x1234,r1	; 6B 01 12 34
	mov.w	r1,@0x1234	; 6B 81 12 34
	mov.w	0x2000,r1	; 6B 01 20 00
	mov.w	r1,0x2000	; 6B 81 20 00
	mov.b	@0xff20,r0h	; 20 20
	mov.b	r0h,@0xff20	; 30 20
	mov.b	@0xff20,r7l	; 2F 20
	mov.b	r7l,@0xff20	; 3F 20
	mov.b	@0xff20,r3h	; 23 20
	mov.b	r3h,@0xff20	; 33 20
	mov.b	*0xff80,r2l	; 2A 80
	mov.b	r2l,*0xff80	; 3A 80
	mov.b	*@0xffff,r2l	; 2A FF
	mov.b	0xff40,r6h	; 26 40
	mov.b	r6h,0xff40	; 36 40
	mov.w	@0xff20,r2	; 6B 02 FF 20
	mov.w	r2,@0xff20	; 6B 82 FF 20
	mov.w	*0xff20,r3	; 6B 03 FF 20
	mov.w	r3,*0xff20	; 6B 83 FF 20
	mov	r4,@0xff02	; 6B 84 FF 02
	mov.b	#0,r0h	; F0 00
	mov.b	#255,r5l	; FD FF
	mov.b	#-128,r2l	; FA 80
	mov.b	#-1,r6h	; F6 FF
	mov.b	#0x5a,r7l	; FF 5A
	mov.b	#0x7f,spl	; FF 7F
	mov	#1,r3l	; FB 01
	mov.w	#0,r0	; 79 00 00 00
	mov.w	#0xffff,r1	; 79 01 FF FF
	mov.w	#-1,r2	; 79 02 FF FF
	mov.w	#0x1234,r3	; 79 03 12 34
	mov.w	#0xff00,sp	; 79 07 FF 00
	mov.w	#256,r6	; 79 06 01 00
	mov.w	#-32768,r4	; 79 04 80 00
	mov.w	#100,r5	; 79 05 00 64
	mov.w	@r7+,r0	; 6D 70
	mov.w	r0,@-r7	; 6D F0
	mov.w	@r1+,r2	; 6D 12
	mov.w	r3,@-r2	; 6D A3
	mov.w	@r4+,r5	; 6D 45
	mov.w	r6,@-r4	; 6D C6
	mov.b	@r1+,r7l	; 6C 1F
	mov.b	r7h,@-r2	; 6C A7
	mov.b	@r4,r0h	; 68 40
	mov.b	r0h,@r7	; 68 F0
	mov.w	@r2,r3	; 69 23
	mov.w	r4,@r5	; 69 D4
	mov.w	@[0x7fff,r1],r2	; 6F 12 7F FF
	mov.w	r2,@[0x8000,r4]	; 6F C2 80 00
	mov.b	@[-32768,r7],r0l	; 6E 78 80 00
	or	#0x0f,r0h	; C0 0F
	or.b	#255,r7l	; CF FF
	or.b	r1h,r2l	; 14 1A
	or	r7l,r0h	; 14 F0
	or	#0x80,ccr	; 04 80
	or.b	#0x7f,ccr	; 04 7F
	orc	#-1,ccr	; 04 FF
	orc	#0,ccr	; 04 00
	xor	#0x0f,r0h	; D0 0F
	xor.b	#255,r7l	; DF FF
	xor.b	r1h,r2l	; 15 1A
	xor	r7l,r0h	; 15 F0
	xor	#0x80,ccr	; 05 80
	xor.b	#0x7f,ccr	; 05 7F
	xorc	#-1,ccr	; 05 FF
	xorc	#0,ccr	; 05 00
	and	#0x0f,r0h	; E0 0F
	and.b	#255,r7l	; EF FF
	and.b	r1h,r2l	; 16 1A
	and	r7l,r0h	; 16 F0
	and	#0x80,ccr	; 06 80
	and.b	#0x7f,ccr	; 06 7F
	andc	#-1,ccr	; 06 FF
	andc	#0,ccr	; 06 00
	addx.b	#5,r0l	; 98 05
	addx.b	r1h,r2l	; 0E 1A
	subx.b	#0xff,r3h	; B3 FF
	subx.b	r4l,r5h	; 1E C5
	addx	#0,r7l	; 9F 00
	addx	r6h,r7h	; 0E 67
	subx	#-128,r0h	; B0 80
	subx	r7l,r6l	; 1E FE
	adds	#1,r0	; 0B 00
	adds	#2,sp	; 0B 87
	adds	#2,r5	; 0B 85
	subs	#1,r0	; 1B 00
	subs	#2,sp	; 1B 87
	subs	#2,r5	; 1B 85
	adds.w	#1,r0	; 0B 00
	adds.w	#2,sp	; 0B 87
	adds.w	#2,r5	; 0B 85
	subs.w	#1,r0	; 1B 00
	subs.w	#2,sp	; 1B 87
	subs.w	#2,r5	; 1B 85
	add	#0,r0h	; 80 00
	add.b	#255,r7l	; 8F FF
	add.b	#-128,r3l	; 8B 80
	add	r1h,r2l	; 08 1A
	add.b	r6l,r5h	; 08 E5
	add	r3,r4	; 09 34
	add.w	sp,r0	; 09 70
	add.w	r0,r7	; 09 07
	cmp	#0,r0h	; A0 00
	cmp.b	#255,r7l	; AF FF
	cmp.b	#-128,r3l	; AB 80
	cmp	r1h,r2l	; 1C 1A
	cmp.b	r6l,r5h	; 1C E5
	cmp	r3,r4	; 1D 34
	cmp.w	sp,r0	; 1D 70
	cmp.w	r0,r7	; 1D 07
	sub	r1h,r2l	; 18 1A
	sub.b	r7l,r0h	; 18 F0
	sub	r3,r4	; 19 34
	sub.w	r7,r1	; 19 71
	inc	r0h	; 0A 00
	inc.b	r7l	; 0A 0F
	inc	r2l	; 0A 0A
	dec	r0h	; 1A 00
	dec.b	r7l	; 1A 0F
	dec	r2l	; 1A 0A
	daa	r0h	; 0F 00
	daa.b	r7l	; 0F 0F
	daa	r2l	; 0F 0A
	das	r0h	; 1F 00
	das.b	r7l	; 1F 0F
	das	r2l	; 1F 0A
	not	r0h	; 17 00
	not.b	r7l	; 17 0F
	not	r2l	; 17 0A
	neg	r0h	; 17 80
	neg.b	r7l	; 17 8F
	neg	r2l	; 17 8A
	shll	r1h	; 10 01
	shll.b	r6l	; 10 0E
	shal	r1h	; 10 81
	shal.b	r6l	; 10 8E
	shlr	r1h	; 11 01
	shlr.b	r6l	; 11 0E
	shar	r1h	; 11 81
	shar.b	r6l	; 11 8E
	rotxl	r1h	; 12 01
	rotxl.b	r6l	; 12 0E
	rotl	r1h	; 12 81
	rotl.b	r6l	; 12 8E
	rotxr	r1h	; 13 01
	rotxr.b	r6l	; 13 0E
	rotr	r1h	; 13 81
	rotr.b	r6l	; 13 8E
	inc	spl	; 0A 0F
	dec	sph	; 1A 07
	push	r0	; 6D F0
	push	r3	; 6D F3
	push	sp	; 6D F7
	push.w	r6	; 6D F6
	pop	r0	; 6D 70
	pop	r3	; 6D 73
	pop	sp	; 6D 77
	pop.w	r6	; 6D 76
	mulxu	r0h,r1	; 50 01
	mulxu	r7l,r6	; 50 F6
	mulxu.b	r3l,sp	; 50 B7
	mulxu.b	r4h,r0	; 50 40
	divxu	r0h,r1	; 51 01
	divxu	r7l,r6	; 51 F6
	divxu.b	r3l,sp	; 51 B7
	divxu.b	r4h,r0	; 51 40
	ldc	#0x55,ccr	; 07 55
	ldc	#0xff	; 07 FF
	ldc	r0l,ccr	; 03 08
	ldc	r3h	; 03 03
	stc	ccr,r1h	; 02 01
	stc	r6l	; 02 0E
	orc	#1	; 04 01
	andc	#0xfe	; 06 FE
	xorc	#0x80	; 05 80
	nop	; 00 00
	sleep	; 01 80
	rts	; 54 70
	rte	; 56 70
	eepmov	; 7B 5C 59 8F
	movfpe	@0x1234,r0l	; 6A 48 12 34
	movfpe.b	0xff20,r7h	; 6A 47 FF 20
	movtpe	r2h,@0x8000	; 6A C2 80 00
	movtpe.b	r5l,0xfffe	; 6A CD FF FE
	jmp	@r0	; 59 00
	jmp	@r5	; 59 50
	jmp	@sp	; 59 70
	jmp	@@0x20	; 5B 20
	jmp	*@@0xfe	; 5B FE
	jmp	@@0	; 5B 00
	jmp	0x1234	; 5A 00 12 34
	jmp	@0xff20	; 5A 00 FF 20
	jsr	@r0	; 5D 00
	jsr	@r5	; 5D 50
	jsr	@sp	; 5D 70
	jsr	@@0x20	; 5F 20
	jsr	*@@0xfe	; 5F FE
	jsr	@@0	; 5F 00
	jsr	0x1234	; 5E 00 12 34
	jsr	@0xff20	; 5E 00 FF 20
	bset	#0,r0h	; 70 00
	bset	#7,r7l	; 70 7F
	bset	#3,@r1	; 7D 10 70 30
	bset	#5,@sp	; 7D 70 70 50
	bset	#6,@0xff20	; 7F 20 70 60
	bset	#1,*0xffff	; 7F FF 70 10
	bset	#2,0xff00	; 7F 00 70 20
	bset	r1l,r0h	; 60 90
	bset	r7h,r2l	; 60 7A
	bset	r0h,@r3	; 7D 30 60 00
	bset	r6l,@0xff80	; 7F 80 60 E0
	bnot	#0,r0h	; 71 00
	bnot	#7,r7l	; 71 7F
	bnot	#3,@r1	; 7D 10 71 30
	bnot	#5,@sp	; 7D 70 71 50
	bnot	#6,@0xff20	; 7F 20 71 60
	bnot	#1,*0xffff	; 7F FF 71 10
	bnot	#2,0xff00	; 7F 00 71 20
	bnot	r1l,r0h	; 61 90
	bnot	r7h,r2l	; 61 7A
	bnot	r0h,@r3	; 7D 30 61 00
	bnot	r6l,@0xff80	; 7F 80 61 E0
	bclr	#0,r0h	; 72 00
	bclr	#7,r7l	; 72 7F
	bclr	#3,@r1	; 7D 10 72 30
	bclr	#5,@sp	; 7D 70 72 50
	bclr	#6,@0xff20	; 7F 20 72 60
	bclr	#1,*0xffff	; 7F FF 72 10
	bclr	#2,0xff00	; 7F 00 72 20
	bclr	r1l,r0h	; 62 90
	bclr	r7h,r2l	; 62 7A
	bclr	r0h,@r3	; 7D 30 62 00
	bclr	r6l,@0xff80	; 7F 80 62 E0
	btst	#0,r0h	; 73 00
	btst	#7,r7l	; 73 7F
	btst	#3,@r1	; 7C 10 73 30
	btst	#5,@sp	; 7C 70 73 50
	btst	#6,@0xff20	; 7E 20 73 60
	btst	#1,*0xffff	; 7E FF 73 10
	btst	#2,0xff00	; 7E 00 73 20
	btst	r1l,r0h	; 63 90
	btst	r7h,r2l	; 63 7A
	btst	r0h,@r3	; 7C 30 63 00
	btst	r6l,@0xff80	; 7E 80 63 E0
	bst	#0,r0h	; 67 00
	bst	#7,r7l	; 67 7F
	bst	#3,@r1	; 7D 10 67 30
	bst	#5,@sp	; 7D 70 67 50
	bst	#6,@0xff20	; 7F 20 67 60
	bst	#1,*0xffff	; 7F FF 67 10
	bst	#2,0xff00	; 7F 00 67 20
	bist	#0,r0h	; 67 80
	bist	#7,r7l	; 67 FF
	bist	#3,@r1	; 7D 10 67 B0
	bist	#5,@sp	; 7D 70 67 D0
	bist	#6,@0xff20	; 7F 20 67 E0
	bist	#1,*0xffff	; 7F FF 67 90
	bist	#2,0xff00	; 7F 00 67 A0
	bor	#0,r0h	; 74 00
	bor	#7,r7l	; 74 7F
	bor	#3,@r1	; 7C 10 74 30
	bor	#5,@sp	; 7C 70 74 50
	bor	#6,@0xff20	; 7E 20 74 60
	bor	#1,*0xffff	; 7E FF 74 10
	bor	#2,0xff00	; 7E 00 74 20
	bior	#0,r0h	; 74 80
	bior	#7,r7l	; 74 FF
	bior	#3,@r1	; 7C 10 74 B0
	bior	#5,@sp	; 7C 70 74 D0
	bior	#6,@0xff20	; 7E 20 74 E0
	bior	#1,*0xffff	; 7E FF 74 90
	bior	#2,0xff00	; 7E 00 74 A0
	bxor	#0,r0h	; 75 00
	bxor	#7,r7l	; 75 7F
	bxor	#3,@r1	; 7C 10 75 30
	bxor	#5,@sp	; 7C 70 75 50
	bxor	#6,@0xff20	; 7E 20 75 60
	bxor	#1,*0xffff	; 7E FF 75 10
	bxor	#2,0xff00	; 7E 00 75 20
	bixor	#0,r0h	; 75 80
	bixor	#7,r7l	; 75 FF
	bixor	#3,@r1	; 7C 10 75 B0
	bixor	#5,@sp	; 7C 70 75 D0
	bixor	#6,@0xff20	; 7E 20 75 E0
	bixor	#1,*0xffff	; 7E FF 75 90
	bixor	#2,0xff00	; 7E 00 75 A0
	band	#0,r0h	; 76 00
	band	#7,r7l	; 76 7F
	band	#3,@r1	; 7C 10 76 30
	band	#5,@sp	; 7C 70 76 50
	band	#6,@0xff20	; 7E 20 76 60
	band	#1,*0xffff	; 7E FF 76 10
	band	#2,0xff00	; 7E 00 76 20
	biand	#0,r0h	; 76 80
	biand	#7,r7l	; 76 FF
	biand	#3,@r1	; 7C 10 76 B0
	biand	#5,@sp	; 7C 70 76 D0
	biand	#6,@0xff20	; 7E 20 76 E0
	biand	#1,*0xffff	; 7E FF 76 90
	biand	#2,0xff00	; 7E 00 76 A0
	bld	#0,r0h	; 77 00
	bld	#7,r7l	; 77 7F
	bld	#3,@r1	; 7C 10 77 30
	bld	#5,@sp	; 7C 70 77 50
	bld	#6,@0xff20	; 7E 20 77 60
	bld	#1,*0xffff	; 7E FF 77 10
	bld	#2,0xff00	; 7E 00 77 20
	bild	#0,r0h	; 77 80
	bild	#7,r7l	; 77 FF
	bild	#3,@r1	; 7C 10 77 B0
	bild	#5,@sp	; 7C 70 77 D0
	bild	#6,@0xff20	; 7E 20 77 E0
	bild	#1,*0xffff	; 7E FF 77 90
	bild	#2,0xff00	; 7E 00 77 A0
	bra	.+2	; 40 00
	bra	.+0x20	; 40 1E
	bra	.-0x10	; 40 EE
	bt	.+2	; 40 00
	bt	.+0x20	; 40 1E
	bt	.-0x10	; 40 EE
	brn	.+2	; 41 00
	brn	.+0x20	; 41 1E
	brn	.-0x10	; 41 EE
	bf	.+2	; 41 00
	bf	.+0x20	; 41 1E
	bf	.-0x10	; 41 EE
	bhi	.+2	; 42 00
	bhi	.+0x20	; 42 1E
	bhi	.-0x10	; 42 EE
	bls	.+2	; 43 00
	bls	.+0x20	; 43 1E
	bls	.-0x10	; 43 EE
	blos	.+2	; 43 00
	blos	.+0x20	; 43 1E
	blos	.-0x10	; 43 EE
	bcc	.+2	; 44 00
	bcc	.+0x20	; 44 1E
	bcc	.-0x10	; 44 EE
	bhs	.+2	; 44 00
	bhs	.+0x20	; 44 1E
	bhs	.-0x10	; 44 EE
	bhis	.+2	; 44 00
	bhis	.+0x20	; 44 1E
	bhis	.-0x10	; 44 EE
	bcs	.+2	; 45 00
	bcs	.+0x20	; 45 1E
	bcs	.-0x10	; 45 EE
	blo	.+2	; 45 00
	blo	.+0x20	; 45 1E
	blo	.-0x10	; 45 EE
	bne	.+2	; 46 00
	bne	.+0x20	; 46 1E
	bne	.-0x10	; 46 EE
	beq	.+2	; 47 00
	beq	.+0x20	; 47 1E
	beq	.-0x10	; 47 EE
	bvc	.+2	; 48 00
	bvc	.+0x20	; 48 1E
	bvc	.-0x10	; 48 EE
	bvs	.+2	; 49 00
	bvs	.+0x20	; 49 1E
	bvs	.-0x10	; 49 EE
	bpl	.+2	; 4A 00
	bpl	.+0x20	; 4A 1E
	bpl	.-0x10	; 4A EE
	bmi	.+2	; 4B 00
	bmi	.+0x20	; 4B 1E
	bmi	.-0x10	; 4B EE
	bge	.+2	; 4C 00
	bge	.+0x20	; 4C 1E
	bge	.-0x10	; 4C EE
	blt	.+2	; 4D 00
	blt	.+0x20	; 4D 1E
	blt	.-0x10	; 4D EE
	bgt	.+2	; 4E 00
	bgt	.+0x20	; 4E 1E
	bgt	.-0x10	; 4E EE
	ble	.+2	; 4F 00
	ble	.+0x20	; 4F 1E
	ble	.-0x10	; 4F EE
	bsr	.+2	; 55 00
	bsr	.+0x20	; 55 1E
	bsr	.-0x10	; 55 EE
