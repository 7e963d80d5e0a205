; A wrong expected byte (aim #0x0F,2,x is 61 0F 02) must be found by the listing scanner.
	.hd6303
	ldd	#0x1234		; CC 12 34
	aim	#0x0F,2,x	; 61 0F 03
	jsr	0x12		; 9D 12
