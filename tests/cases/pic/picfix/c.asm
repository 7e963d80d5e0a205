; The processor name in any case; the fix of a 12-bit name also applies on the 14-bit core.
	.pic	"p12ce674"
	.pic14bit
	clrw			; 03 01
	.pic	"P12CE675"
	.pic14bit
	clrw			; 00 01
