; one-line conditionals
lab:
	.iif	eq,0, .byte 1
	.iif	ne,0, .byte 2
	.iif	eq ,0 .byte 3
	.iif	1, .byte 4
	.iif	0 .byte 5
	.iifeq	0, .byte 6
	.iifne	0, .byte 7
	.iifgt	1 .byte 8
	.iiflt	1, .byte 9
	.iifge	0, .byte 10
	.iifle	1, .byte 11
	.iifdef	lab, .byte 12
	.iifndef lab, .byte 13
	.iifb	, .byte 14
	.iifnb	x, .byte 15
	.iifidn	a,a, .byte 16
	.iifdif	a,a, .byte 17
	.iif	idn a,b, .byte 18
	.iif	b x, .byte 19
	.if	eq ,0
	.if	0
	.iif	1, .byte 20
	.iift	.byte 21
	.iiff	.byte 22
	.iiftf	, .byte 23
	.byte	24
	.endif
	.if	1
	.iiff	.byte 25
	.iift	.byte 26
	.byte	27
	.iiff	.endif
	.iift	.iiff .byte 28
	.byte	29
	.iift	.endif
	.byte	30
	.if	0
	.iiff	.endif
	.byte	31
	.iiff	.byte 32
