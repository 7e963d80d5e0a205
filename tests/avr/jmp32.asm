; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy
; (avr-as takes byte addresses: a word address k is written there as 2*(k)).
; jmp and call need the 32-bit address width; their 22-bit word address spans both words.
	.32bit
j0:	jmp	0	; 0C 94 00 00
	jmp	0x3FFFFF	; FD 95 FF FF
	jmp	0x010000	; 0D 94 00 00
	jmp	0x020000	; 1C 94 00 00
	jmp	0x200000	; 0C 95 00 00
	jmp	0x1234	; 0C 94 34 12
	jmp	j0	; 0C 94 00 00
	jmp	j1	; 0C 94 1E 00
	call	0	; 0E 94 00 00
	call	0x3FFFFF	; FF 95 FF FF
	call	0x010000	; 0F 94 00 00
	call	0x3E0000	; FE 95 00 00
	call	0xABCD	; 0E 94 CD AB
	call	#0x15555	; 0F 94 55 55
	call	j0	; 0E 94 00 00
j1:	call	j1	; 0E 94 1E 00
; The other forms keep their encoding with the wide address width.
	rjmp	j0	; DF CF
	brne	j1	; E1 F7
	lds	r1, 0x0100	; 10 90 00 01
	ldi	r16, 0x80	; 00 E8
