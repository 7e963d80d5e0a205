	.define 9x /y/
	.equ a 1
	.include
	.include "x.inc
	.include ^
	.define
	.include "ok.inc"
