; Bad operands: each line reports its letters (after '!') with the core's default text, and
; writes its word only where the comment shows one (qelscn compares them); worked out by hand.
	.area	C (ABS)
	.org	0x10
	mov	0x0A,0x0B	;	!a
	add	w,#1	;	!a
	sub	w,#1	;	!a
	sub	w,0x0A	; 00 AA	!a
	movsz	w,0x0A	;	!a
	clrb	0x0A	;	!a
	jmp	#5	;	!a
	mov	!wdt,w	;	!a
	bank	w	;	!a
	not	m	;	!a
	mode	w	;	!a
	mov	w,#256	; 0C 00	!a
	mov	w,#-129	; 0C 7F	!a
	mov	m,#16	; 00 50	!a
	mode	17	; 00 51	!a
	inc	0x100	; 02 A0	!a
	inc		;	!q
	mov	w,	;	!q
	mov	w 5	;	!q Expected a ','.
