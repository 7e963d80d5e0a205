; Expected words: the SX user's manual instruction encodings, worked by hand; each word
; read back with gpdasm (-p sx28) as its instruction. Words are listed high byte first.
	.area	C (ABS)
	.org	0x10
	and	w,0x0A	; 01 4A
	and	0x0A,w	; 01 6A
	or	w,0x0A	; 01 0A
	or	0x0A,w	; 01 2A
	xor	w,0x0A	; 01 8A
	xor	0x0A,w	; 01 AA
	add	w,0x0A	; 01 CA
	add	0x0A,w	; 01 EA
	sub	0x0A,w	; 00 AA
	and	w,#0x5A	; 0E 5A
	or	w,#0x5A	; 0D 5A
	xor	w,#0x5A	; 0F 5A
	and	w,#0	; 0E 00
	or	w,#255	; 0D FF
	xor	w,#-1	; 0F FF
	and	w,#-128	; 0E 80
	not	0x0A	; 02 6A
	not	0x1F	; 02 7F
	dec	0x0A	; 00 EA
	dec	0x1F	; 00 FF
	decsz	0x0A	; 02 EA
	decsz	0x1F	; 02 FF
	inc	0x0A	; 02 AA
	inc	0x1F	; 02 BF
	incsz	0x0A	; 03 EA
	incsz	0x1F	; 03 FF
	rl	0x0A	; 03 6A
	rl	0x1F	; 03 7F
	rr	0x0A	; 03 2A
	rr	0x1F	; 03 3F
	swap	0x0A	; 03 AA
	swap	0x1F	; 03 BF
	test	0x0A	; 02 2A
	test	0x1F	; 02 3F
	not	w	; 0F FF
	clrb	0x0A.0	; 04 0A
	clrb	0x0A.7	; 04 EA
	sb	0x0A.0	; 07 0A
	sb	0x0A.7	; 07 EA
	setb	0x0A.0	; 05 0A
	setb	0x0A.7	; 05 EA
	snb	0x0A.0	; 06 0A
	snb	0x0A.7	; 06 EA
	setb	status.5	; 05 A3
	snb	ra.0	; 06 05
	sb	0x1F.3	; 07 7F
	clr	0x0A	; 00 6A
	clr	w	; 00 40
	clr	!wdt	; 00 04
	mov	0x0A,w	; 00 2A
	mov	m,w	; 00 43
	mov	m,#5	; 00 55
	mov	m,#15	; 00 5F
	mov	!option,w	; 00 02
	mov	!ra,w	; 00 05
	mov	!rb,w	; 00 06
	mov	!rc,w	; 00 07
	mov	!rd,w	; 00 08
	mov	!re,w	; 00 09
	mov	w,m	; 00 42
	mov	w,0x0A	; 02 0A
	mov	w,0x0A-w	; 00 8A
	mov	w,#0x5A	; 0C 5A
	mov	w,/0x0A	; 02 4A
	mov	w,--0x0A	; 00 CA
	mov	w,++0x0A	; 02 8A
	mov	w,>>0x0A	; 03 0A
	mov	w,<<0x0A	; 03 4A
	mov	w,<>0x0A	; 03 8A
	mov	w,++status	; 02 83
	mov	w,<<0x10	; 03 50
	mov	w,fsr-w	; 00 84
	movsz	w,--0x0A	; 02 CA
	movsz	w,++0x0A	; 03 CA
	call	0x45	; 09 45
	call	0xFF	; 09 FF
	retw	#0x33	; 08 33
	retw	0x34	; 08 34
	jmp	0x123	; 0B 23
	jmp	0x1FF	; 0B FF
	jmp	w	; 00 22
	jmp	pc+w	; 01 E2
	jmp	W+PC	; 01 E2
	bank	0	; 00 18
	bank	7	; 00 1F
	bank	0x1A0	; 00 19
	bank	0x7FF	; 00 1F
	page	0	; 00 10
	page	7	; 00 17
	page	0x400	; 00 12
	page	0xE00	; 00 17
	nop	; 00 00
	ret	; 00 0C
	retp	; 00 0D
	reti	; 00 0E
	retiw	; 00 0F
	iread	; 00 41
	sleep	; 00 03
	clc	; 04 03
	clz	; 04 43
	mode	5	; 00 55
	mode	#15	; 00 5F
	sc	; 07 03
	sz	; 07 43

; skip: snb pc.0 when the next word's address is even, sb pc.0 when it is odd.
	.org	0x200
	skip	; 07 02   at 0x200: the next word 0x201 is odd
	skip	; 06 02
	skip	; 07 02
