	.macro m
	.msg /m/
	.endm
	.include "a.inc" .include "b.inc"
	.include "a.inc" m
	.error 1
