; An instruction at an odd address is written there and reported; then the object record is
; closed and "." moves on by one: the next statement starts one byte later, in a new record.
	.area	C
	.byte	1
	nop
	mov.b	r0l,r1l
lbl:	bra	lbl
