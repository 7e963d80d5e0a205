; Unsized branches: the byte form where the displacement fits and is not 0, else the word form.
	.area	C
	beq	f0
	nop
	beq	f0
f0:	nop
	bra	f0
	bra	f1
	.blkb	126
f1:	bra	f2
	.blkb	128
f2:	bne	f1
; Each byte branch fits only while the next one is a byte branch too.
	bra	t0
	.blkb	122
	bra	t1
t0:	.blkb	122
	bra	t2
t1:	.blkb	122
; The word branch to the next instruction puts k1 out of byte range.
t2:	bra	k1
	.blkb	122
	beq	k0
k0:	nop
k1:	nop
