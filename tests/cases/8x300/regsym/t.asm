; Register symbols are entered at every pass with their numbers; a redefinition is reported on
; standard output in pass 2 with the value it had. An IV symbol stands for its byte address only
; while an operand is read: a 'q' in the middle leaves its value as .liv set it.
	.area	C (ABS)
	.liv	lb5, 0x12, 5, 3
	xmit	0+r3, r1
r3	=	5
	xmit	0+r3, r1
	xmit	lb5+(, r1
v	=	lb5
	xmit	lb5, r2
