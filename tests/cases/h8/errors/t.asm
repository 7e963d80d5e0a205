; Bad operands: each line reports its letters and messages (after '!') and still writes the
; bytes of the form chosen (high byte first), which qelscn compares with the comments; bytes
; and reports worked out by hand from the encoding rules.
	.area	C (ABS)
	.org	0x1000
	mov.b	@r0l,r1l	; 68 09	!a Byte registers are invalid.
	mov.b	@[2,r0l],r1l	; 6E 09 00 02	!a Valid word registers are R0 -> R7, and SP.
	mov.b	@[2],r1l	; 6E 09 00 02	!a Second argument required.
	mov.b	@[2,r1,r1l	; 6E 19 00 02	!a Missing ']'.
	mov.b	*r0,r1l	; 29 00	!a An address is required.
	jmp	@@r1	; 5B 00	!a An address is required.
	jmp	*@@ccr	; 5B 00	!a An address is required.
	mov.b	r0+,r1l	; 6C 09	!a Rn+ is invalid.
	mov.b	r1l,-r2	; 6C A9	!a -Rn is invalid.
	mov.b	#300,r0l	; F8 2C	!a Value is < -128 or > 255.
	mov.b	#-129,r0l	; F8 7F	!a Value is < -128 or > 255.
	add	#256,r0l	; 88 00	!a Value is < -128 or > 255.
	jmp	@@0x100	; 5B 00	!v Unsigned Number Exceeded Range. !a Value is > 255.
	mov.b	*0x1234,r0l	; 28 34	!a Address not in page.
	btst	#1,*0x12	; 7E 12 73 10	!a Address not in page.
	or	#1,r0	; 14 00	!a Second argument not CCR or R0 -> R7 or SP.
	and	@r1,r2l	; 16 1A	!a First argument not a #__ or R0 -> R7 or SP.
	xor	r1h,@r2	; 15 12	!a Second argument not R0 -> R7 or SP.
	adds	r1,r2	; 0B 02	!a Arguments: #1 -> #2, R0 -> R7 or SP.
	subs	#3,r4	; 1B 04	!a First argument must be #1 or #2.
	addx	#1,r2	; 92 01	!a Second argument requires a Byte register.
	subx	@r1,r2l	; 1E 1A	!a First argument not a #__ or R0 -> R7 or SP.
	add.w	#1,r0	; 80 01	!a Second argument requires a Byte register.
	add.b	r1,r2l	; 08 1A	!a First and second arguments require Byte registers.
	cmp.w	r1l,r2	; 1D 12	!a First and second arguments require Word registers.
	sub	@r1,r2l	; 18 1A	!a First argument must be a register.
	sub	#1,r0l	; 18 08	!a First argument must be a register.
	add	r1l,@r2	; 08 92	!a Second argument must be a register.
	cmp	r1l,r2	; 1C 92	!a First and second arguments require same size registers.
	mov.b	r1,r2l	; 0C 1A	!a First argument specifies a Word register for a Byte operation.
	mov.b	r1l,r2	; 0C 92	!a Second argument specifies a Word register for a Byte operation.
	mov.w	r1l,r2	; 0D 12	!a First argument specifies a Byte register for a Word operation.
	mov.w	r1,r2l	; 0D 12	!a Second argument specifies a Byte register for a Word operation.
	mov	r1l,r2	; 0C 92	!a First argument is a Byte register, the second is a Word register.
	mov	r1,r2l	; 0D 12	!a First argument is a Word register, the second is a Byte register.
	mov.b	r1l,@-sp	; 6C F9	!a R7_ and SP_ are not valid second arguments.
	mov.b	@r7+,r1l	; 6C 79	!a R7_ and SP_ are not valid first arguments.
	mov.b	r1l,#5	; 0C 90	!a Invalid Addressing Mode.
	mov.b	@-r1,r2l	; 0C 1A	!a Invalid Addressing Mode.
	mov.b	r1l,ccr	; 0C 90	!a Invalid Addressing Mode.
	mov.b	@r1,@r2	; F0 00	!a Invalid Addressing Mode.
	mov.w	@r1,@r2	; 79 00 00 00	!a Invalid Addressing Mode.
	inc	r1	; 0A 01	!a Argument must be a Byte register.
	rotl	@r1	; 12 81	!a Argument must be a Byte register.
	push	r1l	; 6D F1	!a Argument must be a Word register.
	mulxu	r1,r2	; 50 12	!a First argument must be a Byte register.
	divxu	r1l,r2l	; 51 92	!a Second argument must be a Word register.
	ldc	#1,r0l	; 07 01	!a Optional second argument must be CCR.
	ldc	r1,ccr	; 03 01	!a Argument must be a Byte register.
	stc	ccr,r1	; 02 01	!a Argument must be a Byte register.
	stc	r1l,ccr	; 02 09	!q Spurious characters found.
	orc	r1l	; 04 00	!a Invalid Addressing Mode.
	stc	#1	; 02 00	!a Invalid Addressing Mode.
	movfpe	r1,r2l	; 6A 4A 00 00	!a First argument must be an address.
	movfpe	@0x1234,r2	; 6A 42 12 34	!a Second argument must be a Byte register.
	movtpe	r1,@0x1234	; 6A C1 12 34	!a First argument must be a Byte register.
	movtpe	r1l,r2	; 6A C9 00 00	!a Second argument must be an address.
	jmp	r1	; 59 00	!a Invalid Addressing Mode.
	bset	#8,r0l	; 70 08	!a A constant value of 0 -> 7 is allowed.
	bclr	#-1,r0l	; 72 78	!a A constant value of 0 -> 7 is allowed.
	bclr	#rel,r0l	; 72 08	!a A constant value of 0 -> 7 is allowed.
	bset	@r1,r0l	; 60 08	!a First argument must be a Byte register.
	bld	r1l,r0l	; 77 08	!a Invalid Addressing Mode.
	btst	#1,#2	; 73 10	!a Second argument must be a Byte register.
	bra	.+130	; 40 80	!a Branching Range Exceeded.
	bra	.-127	; 40 7F	!a Branching Range Exceeded.
	bne	9$	; 46 00	!u !r
	mov.b	r0l r1l	;	!q Expected a ','.
	.setdp	0x100	;	!b Only Page 0xFF00 Allowed.
	.setdp	,nosuch	;	!u Undefined Area.
	.byte	1
	nop	; 00 00	!b Odd address error.
	nop	; 00 00
	.area	D
rel:	.word	0
