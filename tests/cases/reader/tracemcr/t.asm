	.macro m
	.msg /in m/
	.endm
	m
	.msg /end/
