; dummy names and keyword arguments follow the case rule of -z
	.list	(me)
	.macro	m	Arg
	.ascii	"arg|ARG|Arg"
	.endm
	m	x
	m	ARG=y
