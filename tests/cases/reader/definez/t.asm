	.define Up /upper/
	.msg /Up up UP/
	.ifdef uP
	.msg /ifdef ok/
	.endif
	.define UP /upper/
	.define uP /other/
	.msg /up/
	.undefine UP
	.msg /up/
