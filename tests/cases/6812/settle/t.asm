; Offsets that are label distances further on take the form their value needs.
	.area	C
	ldaa	d15,x		; 5 bits
	ldaa	d16,x		; 9 bits
	ldaa	m16,y		; 5 bits
	ldaa	m17,y		; 9 bits
	ldaa	d255,sp		; 9 bits
	ldaa	d256,sp		; 16 bits
	ldaa	m256,pc		; 9 bits
	ldaa	m257,pc		; 16 bits
	ldaa	[d15,x]		; 16 bits: [n,r] has only the 16-bit form
; s..e holds the offset itself: 14 with the 5-bit form, 16 with the 16-bit form that pass 0
; counts, 15 with the 9-bit form that the first scan takes from 16; forms only grow, so the
; 9-bit form stays.
s:	ldaa	e-s,x
	.blkb	12
e:	nop
; movb has only the 5-bit offset: a forward offset of 100 is reported in pass 2, its post
; byte counts one byte in every pass, so the labels after it do not move.
	movb	f-g,x,2,y
g:	.blkb	100
f:	nop
b0:	.blkb	15
b1:	.blkb	1
b2:	.blkb	239
b3:	.blkb	1
b4:
d15 = b1 - b0
d16 = b2 - b0
m16 = b0 - b2
m17 = b0 - b2 - 1
d255 = b3 - b0
d256 = b4 - b0
m256 = b0 - b4
m257 = b0 - b4 - 1
