; A wrong expected byte (ldab 0x56,x is E6 56) must be found by the listing scanner.
	ldaa	#0x12		; 86 12
	ldab	0x56,x		; E6 57
	jsr	0x1234		; BD 12 34
