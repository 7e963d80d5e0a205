; .mdelete; a macro used before its definition
	.list	(me)
	.macro	m1
	.byte	1
	.endm
	.macro	m2
	.byte	2
	.endm
	m1
	.mdelete	m1, nomacro
	m1
	m2
	.mdelete	m2,
	m2
	late
	.macro	late
	.byte	3
	.endm
	late
