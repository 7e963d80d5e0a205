; One expected byte is wrong (ldi r16, 0xFF is 0F EF): the listing check must find it.
	ldi	r16, 0xFF	; 0F EE
	subi	r16, -1		; 0F 5F
