; error reports on standard error and in the listing
lab1:	.word	0
lab2:	.word	0
	.area	_DATA
dlab:	.word	0
	.word	undf1
y = undf2 + lab1 * 2 + (
z = lab1 + lab2 - dlab
	.word	undf3, 1 / 0, 0b12
	.byte	'A'
	.word	(1 + 2
	.word	1 < 2
	.word	0x12345 , 0o19
	.globl	gx
w = gx - gx
