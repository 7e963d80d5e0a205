; Offsets that are label distances further on take the form their value needs.
	.area	C
	lda	d15,x		; 5 bits
	lda	d16,x		; 8 bits
	lda	m16,y		; 5 bits
	lda	m17,y		; 8 bits
	lda	d127,u		; 8 bits
	lda	d128,u		; 16 bits
	lda	m128,s		; 8 bits
	lda	m129,s		; 16 bits
	lda	[d15,x]		; 8 bits: no 5-bit form in brackets
	lda	d15,pc		; 8 bits
	lda	d128,pc		; 16 bits
; s..e holds the offset itself: 14 with the 5-bit form, 16 with the 16-bit form that pass 0
; counts, 15 with the 8-bit form that the first scan takes from 16; forms only grow, so the
; 8-bit form stays.
s:	lda	e-s,x
	.blkb	12
e:	nop
b0:	.blkb	15
b1:	.blkb	1
b2:	.blkb	111
b3:	.blkb	1
b4:
d15 = b1 - b0
d16 = b2 - b0
m16 = b0 - b2
m17 = b0 - b2 - 1
d127 = b3 - b0
d128 = b4 - b0
m128 = b0 - b4
m129 = b0 - b4 - 1
