; .enabl/.dsabl: option csn, unknown words, list syntax
	.radix	16
	.word	0b101
	.enabl	(csn)
	.word	0b101
	.word	0x10
	.dsabl	( CSN )
	.word	0b101
	.enabl	(csn, foo)
	.dsabl	(csn)
	.enabl	(bar)
	.enabl	(csn
	.dsabl
	.word	0b1
	.dsabl	(csn) .word 0b1
	.enabl	(csn,)
	.dsabl	()
