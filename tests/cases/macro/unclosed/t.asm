; a conditional left open in a body or a repetition: 'i' counted, not shown
	.list	(me)
	.macro	op
	.if	0
	.byte	1
	.endm
	op
	.byte	2
	.rept	2
	.if	1
	.byte	3
	.endm
	.byte	4
