	.trace	(rpt)
	.list	(me)
	.rept	3
	.byte	1
	.endm
	.irp	z, 4, 5
	.byte	z
	.endm
