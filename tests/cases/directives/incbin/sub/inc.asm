	.incbin	"s.bin"
	.incbin	"sub/s.bin", 1
