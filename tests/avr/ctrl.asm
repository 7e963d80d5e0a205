; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; Instructions without operands: indirect jumps and calls, returns, control.
	.16bit
	eicall	; 19 95
	eijmp	; 19 94
	ijmp	; 09 94
	icall	; 09 95
	ret	; 08 95
	reti	; 18 95
	nop	; 00 00
	sleep	; 88 95
	break	; 98 95
	spm	; E8 95
	wdr	; A8 95
	NOP	; 00 00
	Ret	; 08 95
