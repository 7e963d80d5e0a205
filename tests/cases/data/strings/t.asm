; string directives in a byte area
	.ascii	"AB"
	.str	/C/ |D|
	.fcc	^;E;
	.ascii	"\101\0101\q\\\n"
	.ascii	(0x41+1) "x" ((2*3)+1)
	.ascis	"AB"
	.strs	"AB" "CD"
	.ascis	""
	.ascis	"A" (0x42)
	.ascis	(0x41) "B"
	.ascis	"\301"
	.asciz	"A" "B"
	.strz
	.ascii
	.ascii	"abc
	.ascii	(1+2
	.ascii	(lab)
lab:
