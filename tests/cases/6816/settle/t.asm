; b-a is 258 in pass 0 (every form long), 254 once the two loads shrink.
	.area	C
	ldaa	b-a,x		; 17 45 00 FE: long since the first scan
a:	.blkb	250
	ldab	1,x		; C5 01
	ldab	2,x		; C5 02
b:	nop			; 27 4C
