; The RAM ranges on the 16-bit core: the texts of the second and third operands.
	.pic16bit
	.badram	0x40:0x4F
	movwf	0x40		; 40 01	!a First argument Ram address is invalid.
	movfp	0x4F,5		; 4F 65	!a First argument Ram address is invalid.
	movpf	5,0x41		; 41 45	!a Second argument Ram address is invalid.
	tlrd	1,0x42		; 42 A2	!a Second argument: 0 -> 31.
	tablwt	1,0,0x43	; 43 AE	!a Third argument: 0 -> 31.
	tablwt	1,0,0x50	; 50 AE
