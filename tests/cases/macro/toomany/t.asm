; Too Many Arguments, No Matching Label Found
	.list	(me)
	.macro	two	a, b
	.byte	a, b
	.endm
	two	1, 2, 3
	two	4, 5
	two	c=6
	two	b=7 1
	.macro	none
	.byte	0
	.endm
	none	x
	none
