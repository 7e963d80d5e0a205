; a macro that defines a macro; recursion saves and restores the arguments
	.list	(me)
	.macro	outer	a
	.macro	inner	b
	.byte	a, b
	.endm
	.endm
	outer	1
	inner	2
	.macro	rec	n, m=5
	.if	ne, n
	rec	\n-1
	.endif
	.narg	k
	.byte	n, m
	.endm
	rec	2, 9
