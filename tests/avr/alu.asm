; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; Register, immediate and multiply forms at their register and value limits. The line with two
; statements (nop and nop, 0x0000 each) is worked by hand.
	.16bit
; Rd,K with Rd 16-31 and K 0-255 (subi and sbci also -128 to -1)
	andi	r16, 0	; 00 70
	andi	r31, 255	; FF 7F
	andi	r21, 0x5A	; 5A 75
	cpi	r16, 0	; 00 30
	cpi	r31, 0xFF	; FF 3F
	cpi	r24, 'A	; 81 34
	ldi	r16, 0	; 00 E0
	ldi	r31, 255	; FF EF
	ldi	r17, #0x3C	; 1C E3
	ldi	16, 0x81	; 01 E8
	ldi	31, 7	; F7 E0
	ldi	r20, <#0x1234	; 44 E3
	ldi	r20, >#0x1234	; 42 E1
	ori	r16, 0	; 00 60
	ori	r31, 0xFF	; FF 6F
	sbci	r16, 0	; 00 40
	sbci	r31, 255	; FF 4F
	sbci	r18, -128	; 20 48
	sbci	r19, -1	; 3F 4F
	sbr	r16, 0	; 00 60
	sbr	r31, 0xFF	; FF 6F
	subi	r16, 0	; 00 50
	subi	r31, 255	; FF 5F
	subi	r22, -128	; 60 58
	subi	r23, -1	; 7F 5F
; cbr Rd,K is andi Rd,~K
	cbr	r16, 0	; 0F 7F
	cbr	r31, 0xFF	; F0 70
	cbr	r20, 0xF0	; 4F 70
; adiw, sbiw: Rd 24, 26, 28, 30 and K 0-63
	adiw	r24, 0	; 00 96
	adiw	r26, 63	; DF 96
	adiw	r28, 0x15	; 65 96
	adiw	r30, #42	; BA 96
	adiw	24, 1	; 01 96
	sbiw	r24, 63	; CF 97
	sbiw	r26, 0	; 10 97
	sbiw	r28, 1	; 21 97
	sbiw	r30, 0x2A	; BA 97
; One register, 0-31
	asr	r0	; 05 94
	asr	r31	; F5 95
	com	r0	; 00 94
	com	r31	; F0 95
	dec	r0	; 0A 94
	dec	r31	; FA 95
	inc	r0	; 03 94
	inc	r17	; 13 95
	lsr	r0	; 06 94
	lsr	r31	; F6 95
	neg	r0	; 01 94
	neg	r31	; F1 95
	ror	r0	; 07 94
	ror	r31	; F7 95
	swap	r0	; 02 94
	swap	r31	; F2 95
	swap	15	; F2 94
; Rd written into both register fields
	clr	r0	; 00 24
	clr	r31	; FF 27
	clr	r15	; FF 24
	clr	r16	; 00 27
	lsl	r0	; 00 0C
	lsl	r31	; FF 0F
	rol	r0	; 00 1C
	rol	r31	; FF 1F
	tst	r0	; 00 20
	tst	r31	; FF 23
	tst	r16	; 00 23
; Rd,Rr 0-31: each bit of both register fields
	adc	r0, r0	; 00 1C
	adc	r31, r31	; FF 1F
	add	r0, r31	; 0F 0E
	add	r31, r0	; F0 0D
	add	r1, r16	; 10 0E
	add	r16, r15	; 0F 0D
	and	r0, r0	; 00 20
	and	r31, r31	; FF 23
	cp	r0, r0	; 00 14
	cp	r31, r31	; FF 17
	cpc	r0, r0	; 00 04
	cpc	r31, r31	; FF 07
	cpse	r0, r0	; 00 10
	cpse	r31, r31	; FF 13
	eor	r0, r0	; 00 24
	eor	r31, r31	; FF 27
	mov	r0, r31	; 0F 2E
	mov	r31, r0	; F0 2D
	mov	2, 30	; 2E 2E
	or	r0, r0	; 00 28
	or	r31, r31	; FF 2B
	sbc	r0, r0	; 00 08
	sbc	r31, r31	; FF 0B
	sub	r0, r0	; 00 18
	sub	r31, r31	; FF 1B
	sub	r5, r10	; 5A 18
; ser Rd with Rd 16-31
	ser	r16	; 0F EF
	ser	r31	; FF EF
; movw: even registers 0-30
	movw	r0, r0	; 00 01
	movw	r30, r30	; FF 01
	movw	r0, r30	; 0F 01
	movw	r30, r0	; F0 01
	movw	r16, r14	; 87 01
	movw	24, 2	; C1 01
; Multiplications
	mul	r0, r0	; 00 9C
	mul	r31, r31	; FF 9F
	mul	r0, r31	; 0F 9E
	mul	r31, r0	; F0 9D
	muls	r16, r16	; 00 02
	muls	r31, r31	; FF 02
	muls	r16, r31	; 0F 02
	muls	r31, r16	; F0 02
	mulsu	r16, r16	; 00 03
	mulsu	r23, r23	; 77 03
	mulsu	r16, r23	; 07 03
	fmul	r16, r16	; 08 03
	fmul	r23, r23	; 7F 03
	fmul	r17, r22	; 1E 03
	fmuls	r16, r16	; 80 03
	fmuls	r23, r23	; F7 03
	fmuls	r20, r18	; C2 03
	fmulsu	r16, r16	; 88 03
	fmulsu	r23, r23	; FF 03
	fmulsu	r19, r21	; BD 03
; Mnemonics and registers in any letter case; two statements on a line
	LDI	R16, 1	; 01 E0
	Mov	R31, r1	; F1 2D
	nop  nop		; 00 00 00 00
