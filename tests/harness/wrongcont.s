; The checker must fail this file: the eighth byte, on the listing's continuation line, differs.
	.byte	1, 2, 3, 4, 5, 6, 7, 8	; 01 02 03 04 05 06 07 09
