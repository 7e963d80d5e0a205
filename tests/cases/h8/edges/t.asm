; The edge cases of the H8/300 rules in one table: bytes worked out by hand from the encoding
; rules, reports after '!'; the object file shows the page 0xFF00 of ".setdp 0".
	.area	C (ABS)
	.org	0x1000
	mov.b	r0l,@0xff20	; 38 20
	mov.b	r0l,@0x1234	; 6A 88 12 34
	mov.w	r0,*0xff20	; 6B 80 FF 20
	mov.b	#300,r0l	; F8 2C	!a Value is < -128 or > 255.
	mov.b	#-1,r0l	; F8 FF
	btst	#3,@r1	; 7C 10 73 30
	bset	#3,@r1	; 7D 10 70 30
	mov.b	*r0,r1l	; 29 00	!a An address is required.
	.setdp	0	;	!b Only Page 0xFF00 Allowed.
	.byte	1	; 01
	nop	; 00 00	!b Odd address error.
next:	.word	next	; 10 1C
