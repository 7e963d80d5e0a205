; .narg, .nchr, .ntyp and .nval; directives outside a macro
	.list	(me)
	.macro	info	a, b, c
	.narg	cnt
	.endm
	info	1, 2 c=3
	info
lab:	.byte	0
	.nchr	n1, "hello"
	.nchr	n2, /a\tb/
	.ntyp	t1, 5
	.ntyp	t2, lab
	.ntyp	t3, lab*2
	.nval	v1, lab+2
	.nval	v2, lab*2
	.narg	x
	.rept	1
	.narg	y
	.endm
	.nchr	., "ab"
	.mexit
	.endm
