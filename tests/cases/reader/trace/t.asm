	.msg /t1/
	.include "t.inc"
	.msg /t3/
