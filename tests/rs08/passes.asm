; Expected bytes: worked by hand from the opcode map of the RS08 Core Reference Manual (lda short
; C0-DF, direct B6; inc tiny 20-2F, direct 3C; clr short 80-9F; bset 10+2n) and the values below.
; Forward references across the tiny, short and direct thresholds settle in pass 1: no phase
; error and no "is changing" warning (the harness requires an empty standard error).
	lda	ft		; C5   ft: 5, tiny
	lda	fs		; D5   fs: 0x15, short
	lda	fd		; B6 25   fd: 0x25, direct
	inc	ft		; 25
	inc	fs		; 3C 15
	clr	fs		; 95
	bset	1,fd		; 12 25
	mov	#1,ft		; 3E 01 05
e0:	lda	sz		; B6 21   sz: the size of this block, short in pass 0
	.blkb	0x1F
e1:	lda	sz2		; DF   sz2: the size of this block, 0x1F
	.blkb	0x1E
e2:	inc	sz3		; 2F   sz3: the size of this block, 0x0F
	.blkb	0x0E
e3:	inc	sz4		; 3C 11   sz4: the size of this block, tiny in pass 0
	.blkb	0x0F
e4:
ft = 5
fs = 0x15
fd = 0x25
sz = e1 - e0
sz2 = e2 - e1
sz3 = e3 - e2
sz4 = e4 - e3
