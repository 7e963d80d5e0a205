; Bad operands and directives: each line reports its letter and message (after '!') and writes
; the word its comment shows (qelscn compares them); words and reports worked out by hand from
; the instruction formats (opcode 13-15, S 8-12, L 5-7, D 0-4).
	.area	C (ABS)
	.liv	lb5, 0x12, 5, 3
	.liv	lb5b, 0x12, 2, 2
	.liv	lb0, 0x21, 0, 8
	.riv	rb3, 0x34, 3, 4
	.riv	rb7, 0xFF, 7, 8
	.fdef	4(1), -4(0), 8(0x55)
	.org	0x200
	move	, r1	; 00 00	!a Missing argument
	xmit	5,	; C0 00	!a Missing argument
	move	r1(r2, 3), r3	; 01 43	!a Form (Rn,N) is not allowed
	move	r1(3, r2	;	!q
	move	ivl, r1	; 07 01	!a Invalid source or destination register
	move	r1, r10	; 01 08	!a Invalid source or destination register
	xmit	1, ovf	; C8 01	!a Invalid register
	move	r1, 9, r2	; 01 22	!a Invalid len value
	move	r1(2), 3, r2	; 01 62	!a Form symbol(n) not allowed
	move	r1[1], 3, r2	; 01 62	!o Extended data not allowed
	move	lb5, rb3	; 15 7B	!a I/O transfers between different banks requires len = 8
	move	lb5, lb5b	; 15 72	!a I/O Transfers with the same address requires identical lengths
	move	r1(9), r2	; 01 22	!a Invalid (n) value
	move	r1(r2), r3	; 01 43	!a Rs(Rn) or Rs[...] or Rs(n)[...] not allowed
	move	r1[1], r3	; 01 03	!a Rs(Rn) or Rs[...] or Rs(n)[...] not allowed
	move	r1, r2(3)	; 01 02	!a Form Rs,Rd(n) not allowed
	move	r1	; 00 00	!a Invalid Addressing Mode.
	move	r1, lb5, r2	; 00 00	!a Invalid Addressing Mode.
	jmp	r1	; E0 00	!a Invalid Addressing Mode.
	jmp	lb5	; E0 00	!a Invalid Addressing Mode.
	xec	5	; 80 00	!a Invalid Addressing Mode.
	xec	r1(r2)	; 80 00	!a Invalid Addressing Mode.
	nzt	r1	; A0 00	!a Invalid Addressing Mode.
	nzt	r1, 2, 0x200	; A0 00	!a Invalid Addressing Mode.
	xmit	5, r1, 3	; C0 00	!a Invalid Addressing Mode.
	xml	1	; CC 00	!o Not an 8x300 instruction.
	jmp	5(r1)	; E0 05	!a Form symbol(n) not allowed
	jmp	0x2000	; E0 00	!a Jump Address out of range
	jmp	-1	; FF FF	!a Jump Address out of range
	xmit	256, r1	; C1 00	!a Out Of Range Integer Value
	xmit	-129, r1	; C1 7F	!a Out Of Range Integer Value
	xmit	32, lb5	; D7 00	!a Out Of Range Integer Value
	xmit	-17, lb5	; D7 0F	!a Out Of Range Integer Value
	sel	5	; C0 05	!a Symbol not of LIV/RIV type
	nzt	ivl, 0x200	; A7 00	!a Invalid source or destination register
	nzt	ivr, 0x200	; AF 00	!a Invalid source or destination register
	xmit	r3, r1	; C0 00	!a Invalid Addressing Mode.
	nzt	r1, r2	; A0 00	!a Invalid Addressing Mode.
	nzt	lb5, r1, 0x200	; A0 00	!a Invalid Addressing Mode.
	xmit	1, lb5, r2	; C0 00	!a Invalid Addressing Mode.
	xec	0x200(ivl)	; 87 00	!a Invalid source or destination register
	.org	0x2F0
	xec	0x300(r1)	; 81 00	!a 8 Bit Address paging error
	xec	0x1FF(r1)	; 81 FF	!a 8 Bit Address paging error
	xec	0x2FF(r1), 2	; 81 FF	!a Not enough space in page
	xec	rb7(r1), 2	; 81 FF	!a Not enough space in page
	nzt	r1, 0x300	; A1 00	!a 8 Bit Address paging error
	.org	0x320
	xec	0x340(lb5)	; 95 60	!a 5 Bit Address paging error
	xec	0x31F(lb5)	; 95 7F	!a 5 Bit Address paging error
	xec	0x33F(lb5), 2	; 95 7F	!a Not enough space in page
	xec	lb0(lb5)	; 95 61	!a 5 Bit Address paging error
	nzt	lb5, 0x340	; B7 00	!a 5 Bit Address paging error
	nzt	lb5, 9, 0x321	; B7 21	!a Bits more than 8
	xec	0x322(lb5, 9)	; 95 22	!a Bits more than 8
	nop	[1	;	!q Missing ']'.
	nop	[1,2,3,4]	; 00 00	!a More fields than defined
	nop	[16]	; 00 00	!a Value 16 exceeds maximum bit range of 15
	halt	[,,256]	; E3 29	!a Value 256 exceeds maximum bit range of 255
	.xtnd	nosuch	;	!u Undefined Area.
	.riv	xr, lb5	;	!a Mixed IVL/IVR symbols
	.liv	;	!q Arguments required.
	.liv	x1, 256	;	!a Byte value greater than 255
	.liv	x2, 1, 8	;	!a Bit value greater than 7
	.liv	x3, 1, 7, 9	;	!a Len value greater then 8
	.fdef	4(1), 5	;	!a Invalid argument in field 2
	.fdef	4(16)	;	!a Default value 16 exceeds maximum bit range of 15
	.fdef	8(0), 9(0)	;	!a More than 16 bits defined
