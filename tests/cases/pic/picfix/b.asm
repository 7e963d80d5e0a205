; .pic after the core directive: clrw keeps 0x0040 until the next core directive.
	.pic12bit
	.pic	"P12C672"
	clrw			; 40 00
	.pic12bit
	clrw			; 03 01
