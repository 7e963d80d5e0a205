; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	.area	D
other:	.db	0
	.area	C (ABS)
	.org	0x100
	cal	#5	; E0 05	!a Address Required.
	cal	0x2000	; E0 00	!a Adressing Range Exceeded.
	lp	0x40	; 80	!a Value > 63.
	lp	#5	; 85	!a Invalid Addressing Mode.
	jp	#5	; 79 00 05	!a Invalid Addressing Mode.
	jrp	#5	; 2C 05	!a Invalid Addressing Mode.
back:	jrp	back	; 2C FF	!a Value > 255.
	jrm	fwd	; 2D FF	!a Value > 255.
fwd:	jrm	256	; 2D 00	!a Value > 255.
	jrp	other	; 2C 00	!r
	.sbasic		;	!q .BASIC requires at least 1 argument.
	.sbasic	/A/,	; 51	!q .BASIC requires at least 1 argument.
