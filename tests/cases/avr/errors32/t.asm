; jmp and call targets beyond the 22-bit word address: 'v', and the address masked to 22 bits.
; Expected bytes: avr-as -mmcu=avr6 (linked, -Ttext=0) of the masked instruction after '='.
	.32bit
	jmp	0x3FFFFF	; FD 95 FF FF
	jmp	0x400000	; 0C 94 00 00			= jmp 0 !v Unsigned Number Exceeded Range.
	call	0x400001	; 0E 94 01 00			= call 2 !v Unsigned Number Exceeded Range.
	call	-1	; FF 95 FF FF			= call 0x7FFFFE !v Unsigned Number Exceeded Range.
	.16bit			; !m
