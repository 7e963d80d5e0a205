; Bad operands: each line reports its letters and messages (after '!') and still writes its
; words (low byte first), which qelscn compares with the comments; reports worked out by hand.
	.area	C (ABS)
	.org	0x1000
	mov	@5,r4	; 24 40	!a @Rn or @Rn+ required.
	mov	r4,#5	; 82 44 05 00	!a
	rra	#5	; 30 11 05 00	!a
	sxt	#-2	; B0 11 FE FF	!a
	jmp	.+1026	; 00 3E	!a Branching Range Exceeded
	jmp	.-1024	; FF 3D	!a Branching Range Exceeded
	jne	9$	; 00 20	!u !r
	mov	r4 r5	;	!q Expected a ','.
	mov	5 x(r4),r5	;	!q
	.byte	1
	nop	; 03 43	!b Odd instruction address incremented by 1.
