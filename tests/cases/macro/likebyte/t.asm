; macros named like directives and mnemonics; redefinitions
	.list	(me)
	.macro	.byte	a
	.word	a
	.endm
	.byte	1
	.macro	.opcode	a
	.word	a
	.endm
	.opcode	2
	.macro	r
	.byte	3
	.endm
	.macro	r
	.byte	4
	.endm
	r
	.macro	.BYTE
	.endm
