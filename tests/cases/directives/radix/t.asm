; .radix: letters, expressions, errors
	.radix	b
	.word	101
	.radix	O
	.word	17
	.radix	q
	.word	10
	.radix	@
	.word	10
	.radix	d
	.word	10
	.radix	h
	.word	10
	.radix	X
	.radix	10
	.word	10
	.radix
	.word	10
	.radix	8
	.word	10
	.radix	16.
	.word	ff
	.radix	hex
	.word	10
	.radix	7
	.word	10
	.radix	16
	.radix	lab
lab:
	.word	10
