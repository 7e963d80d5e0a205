; expansions nest to depth 20; one more is 'm'
	.macro	nest	n
	.byte	n
	.if	eq, n-1
	.mexit
	.endif
	nest	\n-1
	.endm
	nest	20
	nest	21
	.byte	0xFF
