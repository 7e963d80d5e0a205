; sub-conditionals, .else, and a level nested in a false one
	.if	1
	.byte	1
	.iff
	.byte	2
	.ift
	.byte	3
	.iftf
	.byte	4
	.else
	.byte	5
	.else
	.byte	6
	.endif
	.if	0
	.byte	7
	.ift
	.byte	8
	.iff
	.byte	9
	.iftf
	.byte	10
	.else
	.byte	11
	.endif
	.if	0
	.if	1
	.byte	12
	.else
	.byte	13
	.iff
	.byte	14
	.iftf
	.byte	15
	.endif
	.byte	16
	.else
	.byte	17
	.endif
	.byte	18
	.if	1
	.if f
	.byte	19
	.if	t
	.if	tf
	.byte	20
	.endif
