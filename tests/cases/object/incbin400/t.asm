	.incbin	"data.bin"
