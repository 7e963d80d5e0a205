; a macro called by a one-line sub-conditional runs in the state the line gave it
	.list	(me)
	.macro	m
	.byte	1
	.endm
	.if	0
	.iiff	m
	.byte	9
	.endif
	.byte	2
