	.include "i1.inc"
	.msg /back in t/
	.include "sub/a.inc"
	.include "nosuch.inc"
	.error 1
