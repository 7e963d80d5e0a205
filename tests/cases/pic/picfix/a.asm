; P12C67x: the core directive gives clrw the word 0x0103 when .pic names the processor first.
	.pic	"P12C671"
	.pic12bit
	clrw			; 03 01
