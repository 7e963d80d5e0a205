; \expression arguments in radix 16, 10 and 8; ^/delimited/ arguments; concatenation
	.list	(me)
	.macro	val	v
	.byte	v
	.ascii	"v"
	.endm
	.radix	16
	val	\5+5
	.radix	d
	val	\5+5
	.radix	8
	val	\5+5
	.radix	d
	.macro	cat	d, e
	.ascii	"x'd'y"
	.byte	e
	.endm
	cat	abc, ^/1, 2/
	cat	^;a b;
