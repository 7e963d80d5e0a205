; The checker must fail this file: the second line expects a byte the assembler does not write.
	.opcode	0x11		; 11
	.opcode	0x12		; 13
	.byte	1, 2		; 01 02
