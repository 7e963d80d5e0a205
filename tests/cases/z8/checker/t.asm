; The checker must refuse a wrong expected byte: INC r5 is 5E (the Z8 opcode map), not 5D.
	inc	r4		; 4E
	inc	r5		; 5D
	inc	r6		; 6E
