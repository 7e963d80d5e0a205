; A wrong expected byte (lda 0x56,x is B5 56) must be found by the listing scanner.
	lda	#0x12		; A9 12
	lda	0x56,x		; B5 57
	jsr	0x1234		; 20 34 12
