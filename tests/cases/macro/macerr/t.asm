; errors of .macro lines
	.list	(me)
	.macro
	.macro	n	a,
	.macro	p	1
	.macro	r	?1
	.macro	s	a=^/x
	.macro	m,
	.byte	1
	.endm
	m
