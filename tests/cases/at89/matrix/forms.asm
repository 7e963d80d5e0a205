; The forms the feature mask gates; bytes by hand from the AT89LP instruction set table: they
; are written whichever processor is selected.
	break			; A5 00
	asr	m		; A5 03
	lsl	m		; A5 23
	mac	ab		; A5 A4
	clr	m		; A5 E4
	jmp	@a+pc		; A5 73
	cjne	a,@r0,.		; A5 B6 FD
	inc	/dptr		; A5 A3
	mov	/dptr,#0x1234	; A5 90 12 34
	movx	a,@/dptr	; A5 E0
	movx	@/dptr,a	; A5 F0
	movc	a,@a+/dptr	; A5 93
	mov	a,@/dptr	; --
	mov	a,@a+/dptr	; --
