; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	LDN	R0	; 00	!a LDN R0 is not allowed.
	INC	FOO	; 10	!a Register required.
	INC	BR	; 10	!a Register required.
	INC	5	;	!q
	LDI	256	; F8 00	!a Argument is < -128 or > 255.
	LDI	-129	; F8 7F	!a Argument is < -128 or > 255.
	LDI	0xFF7F	; F8 7F	!a Argument is < -128 or > 255.
	OUT	0	; 61	!a Argument is not 1 -> 7, argument set to 1.
	OUT	8	; 61	!a Argument is not 1 -> 7, argument set to 1.
	INP	-1	; 69	!a Argument is not 1 -> 7, argument set to 1.
	R5	;	!o Internal Opcode Error.
	CALL	;	!o Internal Opcode Error.
