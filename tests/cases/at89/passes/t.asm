; .__.CPU. carries from one pass into the next, the feature mask and the register bank do not:
; the lines before the first selection see the .__.CPU. of the last one from pass 1 on, and
; no feature and bank 0 in every pass. Bytes by hand.
	.area	CODE (ABS)
	.org	0
c0 = .__.CPU.
	.byte	.__.CPU.	; 07
	.if	.__.CPU. - 7
	.else
	nop			; 00
	.endif
after:
	mac	ab		; A5 A4
	mov	r1,r2		; A9 02
	ajmp	after		; 01 02
	.lp6440
	mac	ab		; A5 A4
	.regbnk	3
	mov	r1,r2		; A9 1A
	.byte	.__.CPU.	; 0F
	.lp51
	.byte	.__.CPU.	; 07
	mac	ab		; A5 A4
