; .mexit ends an expansion; the lines after it are neither assembled nor listed
	.list	(me)
	.macro	ex	n
	.byte	1
	.if	eq, n
	.mexit
	.endif
	.byte	2
	.endm
	ex	0
	ex	1
	.byte	3
	.rept	3
	.byte	4
	.mexit
	.endm
