	.incbin	"f.bin"	lda	5,s
	.incbin	"f.bin"	nop
	.incbin	"f.bin"	mul
