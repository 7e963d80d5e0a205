;! hello
	.opcode	1
	.include "inc.asm"
lab:	.opcode	2
	.macro	mac
	.opcode	3
	.endm
	mac
