; Cycle counts (c: the count listed, c- none): by the high byte of a statement's first word, or
; computed from the whole word; address width 2. With several statements on a line the count
; is that of the last one's code.
	.AT90SXXXX		; c-
	movw	r0, r2		; c1
	muls	r16, r17	; c2
	mulsu	r16, r17	; c2
	cpc	r0, r1		; c1
	add	r31, r31	; c1
	cpse	r0, r0		; c3
	cpse	r31, r31	; c3
	cp	r0, r0		; c1
	andi	r31, 0xFF	; c1
	ldd	r0, z+1		; c2
	std	y+63, r31	; c2
	adiw	r24, 1		; c2
	sbiw	r30, 63		; c2
	cbi	0, 0		; c2
	sbic	0, 0		; c3
	sbi	0, 0		; c2
	sbis	31, 7		; c3
	mul	r0, r0		; c2
	mul	r31, r31	; c2
	ldd	r0, y+32	; c2
	in	r0, 0		; c1
	out	63, r31		; c1
	rjmp	.		; c2
	rcall	.		; c3
	ldi	r16, 0		; c1
	ser	r31		; c1
	brcs	.		; c2
	brbc	7, .		; c2
	nop			; c1
	lds	r0, 0		; c2
	ld	r0, z+		; c2
	ld	r0, -z		; c2
	lpm	r0, z		; c3
	lpm	r0, z+		; c3
	elpm	r0, z		; c3
	elpm	r31, z+		; c3
	ld	r0, y+		; c2
	ld	r0, -y		; c2
	ld	r0, x		; c2
	ld	r0, x+		; c2
	ld	r31, -x		; c2
	pop	r31		; c2
	sts	0, r0		; c2
	st	z+, r0		; c2
	st	-z, r31		; c2
	st	y+, r0		; c2
	st	-y, r0		; c2
	st	x, r0		; c2
	st	x+, r0		; c2
	st	-x, r0		; c2
	push	r31		; c2
	com	r0		; c1
	neg	r0		; c1
	swap	r0		; c1
	inc	r31		; c1
	asr	r0		; c1
	lsr	r0		; c1
	ror	r0		; c1
	dec	r0		; c1
	bset	0		; c1
	bclr	7		; c1
	sei			; c1
	ret			; c4
	reti			; c4
	sleep			; c1
	break			; c1
	wdr			; c1
	lpm			; c3
	elpm			; c3
	spm			; c0
	ijmp			; c2
	eijmp			; c2
	icall			; c3
	eicall			; c-
	jmp	0		; c3 !a Allowed only on a 32-Bit cpu.
	call	0		; c4 !a Allowed only on a 32-Bit cpu.
	bld	r0, 0		; c1
	bst	r31, 7		; c1
	sbrc	r0, 0		; c3
	sbrs	r31, 7		; c3
	nop	ret		; c4
	.word	0x9508		; c-
	.word	0x9003 nop	; c1
	lpm	r0, 5		; c- !a Second argument must be Z or Z+.
	.AT90S1200		; c-
	push	r0		; c- !o Not supported by this device.
	.avr_4k	1		; c-
	.16bit			; c-
