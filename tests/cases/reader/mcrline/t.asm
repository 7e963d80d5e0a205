	.macro m
	.error 1
	.endm
	.macro n
	m
	.endm
	m
	.include "m.inc"
	.error 2
