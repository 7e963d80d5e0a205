; Edge cases: registers in the prefixed moves, xch A,X, the class 0xFF00-0xFF1F for the ALU and for mov, ei; xch A with an sfr, a saddr and addresses outside both (reported, the two bytes still written)
	.area	CODE (ABS)
	.org	0x100
	mov	a,l
	mov	a,h
	xch	a,x
	add	a,0xFF10
	mov	a,0xFF10
	.sfr
	add	a,0xFF10
	mov	a,0xFF10
	ei
	xch	a,0xFF30
	xch	a,0xFE30
	xch	a,0xFF10
	.saddr
	xch	a,0xFF10
	xch	a,0x1234
	xch	a,0xFFD0
	xch	a,!0xFF30
	nop
