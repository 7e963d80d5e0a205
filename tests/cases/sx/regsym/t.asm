; A register symbol defined in the source is entered again at every pass: before the
; definition it has its row value, after it the new one, and pass 2 reports the value it had.
	.area	C (ABS)
	mov	w,ra
ra	=	7
	mov	w,ra
