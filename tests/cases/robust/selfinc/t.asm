	.include "t.asm"
