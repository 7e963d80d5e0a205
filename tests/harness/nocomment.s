; The checker must fail this file: a code line carries no expected bytes.
	.opcode	0x11		; 11
	.byte	1, 2		; two bytes
	.opcode	0x12
