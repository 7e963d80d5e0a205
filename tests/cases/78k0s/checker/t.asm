; The checker must refuse a wrong expected byte: mov a,l is 0A 2D (the manual's table), not 0A 2C.
	callt	[0x40]		; 40
	mov	a,h		; 0A 2F
	mov	a,l		; 0A 2C
