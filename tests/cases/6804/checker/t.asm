; A wrong expected byte (jmp 0x0ABC is 9A BC) must be found by the listing scanner.
	lda	0x81		; AD
	jmp	0x0ABC		; 9A BD
	bset	3,0x10		; DB 10
