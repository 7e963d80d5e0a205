; Relocatable operands of every merge slot, for the linker: value, base word and entry
	ldi	r16, dlab
	brne	dlab
	rjmp	dlab
	in	r1, dlab
	cbi	dlab, 3
	adiw	r26, dlab
	ldd	r2, y+dlab
	lds	r3, dlab
	.avr_4k	1
	rjmp	dlab
	.area	_DATA
	.byte	1, 2
dlab:	.byte	3
