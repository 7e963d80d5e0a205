; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	.globl	ext
	lisu	a	; 60	!a Lowest 3-Bits of a #__ or value are required.
	lisl	r1	; 68	!a Lowest 3-Bits of a #__ or value are required.
	lis	w	; 70	!a Lowest 4-Bits of a #__ or value are required.
	lis	16	; 70	!v Unsigned Number Exceeded Range.
	lisu	8	; 60	!v Unsigned Number Exceeded Range.
	li	a	; 20 00	!a #__ or value required.
	ci	is	; 25 00	!a #__ or value required.
	in	r0	; 26 00	!a #__ or value required.
	out	ku	; 27 00	!a #__ or value required.
	pi	h	; 28 00 00	!a #__ or value required.
	dci	dc	; 2A 00 00	!a #__ or value required.
	ins	a	; A0	!a #__ or value required.
	outs	-1	; BF	!v Unsigned Number Exceeded Range.
	sl	2	; 13	!a Valid values are 1 and 4.
	sr	0	; 12	!a Valid values are 1 and 4.
	sl	a	; 13	!a #__ or value required.
	sr	ext	; 12	!a Assembler requires local value definitions.
	.area	R
lbl:	sl	lbl	; 13	!a Assembler requires local value definitions.
	.area	C (ABS)
	.org	0x100
	lr	h,k	; 00	!a Invalid Addressing Mode.
	lr	a,a	; 00	!a Invalid Addressing Mode.
	lr	a,5	; 00	!a Invalid Addressing Mode.
	lr	r0,r1	; 00	!a Invalid Addressing Mode.
	lr	k,q	; 00	!a Invalid Addressing Mode.
	ds	a	; 30	!a Valid registers are R0-R11, J, HU, HL, S, I, and D.
	as	ku	; C0	!a Valid registers are R0-R11, J, HU, HL, S, I, and D.
	xs	5	; E0	!a Valid registers are R0-R11, J, HU, HL, S, I, and D.
	bt	a,.	; 80 FF	!a #__ or value required.
	bf	r1,.	; 90 FF	!a #__ or value required.
	br	.+129	; 90 80	!a Branching Range Exceeded.
	br	.+1-129	; 90 7F	!a Branching Range Exceeded.
	bt	1,.+1+200	; 81 C8	!a Branching Range Exceeded.
	br	9$	; 90 01	!u !r   (undefined: relocated, one more as every relocated target)
	lr	a ku	;	!q Expected a ','.
	bt	7 .	;	!q Expected a ','.
