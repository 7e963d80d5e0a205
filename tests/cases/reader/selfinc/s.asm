	.msg /s/
	.include "s.asm"
	.msg /t/
