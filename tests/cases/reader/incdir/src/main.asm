	.include "x.inc"
	.msg /main end/
	.error 1
