; A wrong expected byte (lda [-129,y] is A6 B9 FF 7F) must be found by the listing scanner.
	ldd	#0x1234		; CC 12 34
	lda	[-129,y]	; A6 B9 FF 7E
	cmpu	,s++		; 11 A3 E1
