	.pic	"P16F84"
	.pic14bit
	nop
