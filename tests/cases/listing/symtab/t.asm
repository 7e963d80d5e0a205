; symbol table
Zeta:	.opcode	1
alpha	=	2
_under::	.opcode	2
A1	==	0x10
B = 3
a10:
a2	=:	lbl
	.globl	ext
	.word	ext, undef
averyveryverylongname_of_thirty:	.opcode	3
	.local	a10
	.area	ThisIsAVeryLongAreaNameOfFortyCharacters
lbl:	.opcode 4
