; dummies, defaults, keyword arguments, generated labels
	.list	(me)
	.macro	dat	a, b=7, ?lab
	.word	lab
lab:	.byte	a, b
	.ascii	"a|A"
	.endm
	dat	1
	dat	2, 3
	.word	10000$, 10001$
	dat	b=4, a=5
	.macro	two	x=1, y=2
	.byte	x, y
	.endm
	two	,9
	two	y=5
	dat	8 ?lab=here
	.word	.__.$$$.
