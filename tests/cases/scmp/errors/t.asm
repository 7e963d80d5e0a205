; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	.area	C (ABS)
	.org	0x100
	st	#7	; C8 07	!a
	ld	p1	; C1 00	!a
	add	@p2	; F6 00	!a
	ld	@5	; C4 04	!a Auto-Increment is invalid.
	ld	@5(pc)	; C4 04	!a Auto-Increment is invalid.
	ild	@1(p1)	; AD 01	!a Auto-Increment is invalid.
	dld	@-1(p3)	; BF FF	!a Auto-Increment is invalid.
	ld	0x80(p1)	; C1 80	!a
	and	-128[p2]	; D2 80	!a
	ld	-127(pc)	; C0 80	!a Branching Range Exceeded.
	ld	.+1-128	; C0 80	!a Branching Range Exceeded.
	ld	.+1+128	; C0 80	!a Branching Range Exceeded.
	jz	.+2+128	; 98 80	!a Branching Range Exceeded.
	jz	.+2-129	; 98 7F	!a Branching Range Exceeded.
	jmp	@4(p2)	; 92 04	!a Auto-Increment is invalid.
	jmp	p1	; 91 00	!a Invalid Addressing Mode.
	jp	#5	; 94 05	!a Invalid Addressing Mode.
	xppc	3	; 3C	!a Requires P0, P1, P2, P3, or PC.
	xpal	@p1	; 31	!a Auto-Increment is invalid.
	ldi	p1	; C4 00	!a Argument must be a #__ or a value.
	dly	(p1)	; 8F 00	!a Argument must be a #__ or a value.
	ld	5(p1	; C1 05	!a Missing ')'.
	ld	5[p1	; C1 05	!a Missing ']'.
	ld	[p1	; C1 00	!a Missing ']'.
	ld	9$	; C0 00	!u !r
	ld	9$(p1)	; C1 00	!u !r
	jmp	9$	; 90 00	!u !r
