; The checker must fail this file: the comment lacks the byte of the continuation line.
	.byte	1, 2, 3, 4, 5, 6, 7	; 01 02 03 04 05 06
