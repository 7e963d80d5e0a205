; A wrong expected byte (lda 0x1F is the short form DF) must be found by the listing scanner.
	lda	0x1F		; B6 1F
	inc	3		; 23
