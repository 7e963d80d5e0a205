; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; With no device selected nothing is refused.
	.32bit
	.word	.__.CPU.	; 00 00			= .word 0
	ijmp	; 09 94
	eijmp	; 19 94
	icall	; 09 95
	eicall	; 19 95
	break	; 98 95
	spm	; E8 95
	adiw	r30, 63	; FF 96
	sbiw	r30, 63	; FF 97
	push	r31	; FF 93
	pop	r31	; FF 91
	ld	r31, -x	; FE 91
	st	-y, r31	; FA 93
	ldd	r31, y+63	; FF AD
	std	z+63, r31	; F7 AF
	lds	r31, 0x100	; F0 91 00 01
	sts	0x100, r31	; F0 93 00 01
	jmp	0x100	; 0C 94 00 01
	call	0x100	; 0E 94 00 01
	movw	r30, r30	; FF 01
	mul	r31, r31	; FF 9F
	muls	r31, r31	; FF 02
	mulsu	r23, r23	; 77 03
	fmul	r23, r23	; 7F 03
	fmuls	r23, r23	; F7 03
	fmulsu	r23, r23	; FF 03
	lpm	; C8 95
	lpm	r31, z+	; F5 91
	elpm	; D8 95
	elpm	r31, z+	; F7 91
