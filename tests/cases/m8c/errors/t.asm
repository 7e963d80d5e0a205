; Bad operands: each line reports its letters and messages (after '!') and writes the bytes of
; its comment (qelscn compares them); bytes and reports worked out by hand.
	.area	C (ABS)
	.org	0x100
	mvi	a,[[0x10]+	; 3E 10	!a Missing a character of ']++'.
	mov	a,[0x10	; 51 10	!a Missing ']'
	mov	reg,a	;	!a 'REG' as first argument is not valid with second argument.
	asl	x	;	!a Invalid Addressing Mode.
	sub	sp,#2	;	!a First argument: Invalid Addressing Mode.
	mov	reg[0x20],x	;	!a Second argument: Invalid Addressing Mode.
	cmp	x,#1	;	!a First argument not A or second argument not a #__ or constant.
	cpl	x	;	!a First argument must be A.
	tst	[0x20],a	;	!a Second argument must be a #__.
	swap	sp,a	;	!a First argument: Only A and X are valid.
	swap	a,a	;	!a First argument: Only X and SP are valid.
	push	f	;	!a Only A and X are valid.
	jmp	.+1+2048	; 88 00	!a Branching Range Exceeded.
	call	.+2-2049	; 97 FF	!a Branching Range Exceeded.
	mov	a,[0x100]	; 51 00	!v Unsigned Number Exceeded Range.
	jnz	9$	; B0 00	!u !r
