; Expected bytes: the values written; a full first line whose last byte is followed directly by a two-digit cycle count.
	.opcode 12 .opcode 2 .opcode 3 .opcode 4 .opcode 5 .opcode 6	; 0C 02 03 04 05 06
