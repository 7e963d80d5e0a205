; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand. An
; out-of-range port or restart number keeps its low bits in the field, except an output port
; below 8, which would be an input instruction: it writes 51 (out 8).
	inr	a	; 00	!a A and M are invalid.
	inr	m	; 00	!a A and M are invalid.
	dcr	a	; 01	!a A and M are invalid.
	dcr	m	; 01	!a A and M are invalid.
	inr	5	; 00	!a A and M are invalid.
	dcr	#1	; 01	!a A and M are invalid.
	rst	8	; 05	!a Valid argument is 0 -> 7.
	rst	15	; 3D	!a Valid argument is 0 -> 7.
	rst	-1	; 3D	!a Valid argument is 0 -> 7.
	in	8	; 41	!a Valid argument is 0 -> 7.
	in	9	; 43	!a Valid argument is 0 -> 7.
	in	-1	; 4F	!a Valid argument is 0 -> 7.
	out	0	; 51	!a Valid argument is 8 -> 31.
	out	5	; 51	!a Valid argument is 8 -> 31.
	out	7	; 51	!a Valid argument is 8 -> 31.
	out	32	; 51	!a Valid argument is 8 -> 31.
	out	-1	; 51	!a Valid argument is 8 -> 31.
	mvi	5,1	; 06 00	!a Register required for first argument.
	mvi	#5,1	; 06 00	!a Register required for first argument.
	add	7	; 80	!a Valid options are REG or #__.
	cmp	(2)	; B8	!a Valid options are REG or #__.
	mov	5,a	; C0	!a Valid options are REG,REG or REG,#__.
	mov	a,5	; C0	!a Valid options are REG,REG or REG,#__.
	mov	#1,a	; C0	!a Valid options are REG,REG or REG,#__.
	mov	m,m	; FF	!a
	adi	256	; 04 00	(no message: the byte is written unchecked)
	mov	a	;	!q
	mvi	b	;	!q
