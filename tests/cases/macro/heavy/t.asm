; 50000 expansions in linear time and bounded macro storage
	.macro	m	a
cnt	=	cnt + a
	.endm
cnt	=	0
	.rept	2
	.rept	25000
	m	1
	.endm
	.endm
	.word	cnt
