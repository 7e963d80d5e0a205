; .irp, .irpc and .rept, with zero counts
	.list	(me)
	.irp	x, 1, 2, 3
	.byte	x
	.endm
	.irp	x
	.byte	x
	.endm
	.irpc	c, abc
	.ascii	"c"
	.endm
	.irpc	c, ^//
	.byte	9
	.endm
	.rept	2
	.byte	7
	.endm
	.rept	0
	.byte	8
	.endm
	.rept	-1
	.byte	8
	.endm
	.rept
	.byte	8
	.endm
	.irp	y, a, , b
	.ascii	"<y>"
	.endm
