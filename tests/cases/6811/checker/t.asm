; A wrong expected byte (ldx 5,y is CD EE 05) must be found by the listing scanner.
	ldy	#0x1234		; 18 CE 12 34
	ldx	5,y		; 18 EE 05
	bset	0x12,#1		; 14 12 01
