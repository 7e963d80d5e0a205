; expressions the object format cannot carry become expression symbols
	.globl	gx
a1:	.word	0
a2:	.word	a2 - a1
	.area	_DATA
d1:	.word	d1 - a1
	.word	a1 * 2
	.word	. - a1
1$:	.word	1$ - a1
	.word	a1 / 0
x = d1 - a1
	.word	gx + 2
