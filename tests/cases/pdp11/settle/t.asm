; jbr and jXX: the branch where the word offset fits in -128..127, else the jump.
	.area	C
	jbr	a1
	.blkw	127
a1:	jbr	a2
	.blkw	128
a2:	jne	a1
; The branch fits over 126 words and the branch after them, but not as a jump.
	jbr	t1
	.blkw	126
	jbr	t2
t1:	.blkw	125
t2:	halt
