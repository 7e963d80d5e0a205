; Bad operands: each line reports its letters and messages (after '!') and writes the bytes of
; its comment (qelscn compares them); bytes and reports worked out by hand.
	.area	C (ABS)
	.org	0x100
	mov	0x1234,#1	; 85 34 01	!d Page 0 Address Error.
	cmpw	a,#1	; 14 01	!a Invalid word operation argument.
	setb	0x20	;	!q ':' is required.
	clrb	a:1	;	!a An address is required.
	.setdp	0x100	;	!b Only Page 0 Allowed.
	.setdp	0,nosuch	;	!u Undefined Area.
	movw	@a,a	; 93	!a Invalid Addressing Mode.
	mov	t,a	;	!a Invalid Addressing Mode.
	mov	a,@sp	;	!a Indirect argument not IX, EP, or A.
	mov	@sp,a	;	!a Indirect argument not IX or EP.
	movw	pc,#1	; E7 00 01	!a First argument not SP, IX, or EP.
	mulu	t	; 01	!a Requires the argument A.
	pushw	ep	; 41	!a Allowed arguments are A and IX.
	xch	a,ix	;	!a XCH A,T is the only allowed form.
	xchw	t,a	;	!a First argument must be A.
	xchw	a,ps	;	!a T, PC, SP, IX, and EP are valid second arguments.
	inc	a	;	!a Allowed arguments are R0 - R7.
	incw	pc	;	!a Allowed arguments are A, SP, IX and EP.
	bz	.+2+128	; FD 80	!a Branching Range Exceeded.
	mov	a,@ix+128	; 06 80	!a
	bnz	9$	; FC 00	!u !r
