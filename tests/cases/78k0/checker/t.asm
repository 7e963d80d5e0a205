; The checker must refuse a wrong expected byte: callf 0x0ABC is 2C BC (the manual's table), not 1C BC.
	callf	0x0800		; 0C 00
	callf	0x0ABC		; 1C BC
	callt	[0x7E]		; FF
