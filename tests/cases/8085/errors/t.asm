; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand. A wrong
; register code keeps its low three bits in the field, so the statement keeps its size.
	mov	a,x	; 78	!a Not a register.
	mov	a,5	;	!q
	add	3	;	!q
	mov	m,sp	; 70	!a SP and PSW are invalid.
	mov	psw,b	; 48	!a SP and PSW are invalid.
	add	sp	; 80	!a SP and PSW are invalid.
	cmp	psw	; B9	!a SP and PSW are invalid.
	inr	sp	; 04	!a SP and PSW are invalid.
	dcr	af	; 0D	!a SP and PSW are invalid.
	mvi	sp,1	; 06 01	!a SP and PSW are invalid.
	push	sp	; C5	!a Not a register pair.
	pop	m	; F1	!a Not a register pair.
	lxi	psw,0x1234	; 09 34 12	!a Not a register pair.
	inx	a	; 3B	!a Not a register pair.
	dad	psw	; 09	!a Not a register pair.
	inx	c	; 0B	!a Not part of a register pair.
	push	e	; DD	!a Not part of a register pair.
	lxi	l,0	; 29 00 00	!a Not part of a register pair.
	ldax	h	; 2A	!a Only B or D are valid.
	stax	sp	; 02	!a Only B or D are valid.
	stax	c	; 0A	!a Only B or D are valid.
	rst	8	; C7	!a Valid values are 0 -> 7.
	rst	-1	; FF	!a Valid values are 0 -> 7.
	b	;	!o Internal Opcode Error.
	psw	;	!o Internal Opcode Error.
	adi	256	; C6 00	(no message: the byte is written unchecked)
	lxi	h,0x12345	; 21 45 23	(no message: the word is written unchecked)
	lxi	b	;	!q
