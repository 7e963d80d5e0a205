	nop
	.ATmega103
	.ATtiny28
