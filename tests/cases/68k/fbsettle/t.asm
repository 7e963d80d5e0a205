; Unsized FBcc: the word form (4 bytes) while the displacement fits in 16 bits, else the long
; form (6 bytes). Displacements count from the address after the instruction word.
	.area	C
; 32766 forward: word.
	fbeq	f1
	.blkb	32764
f1:	nop
; Two branches over one block: the first reaches 32768 and takes the long form, the second
; (32764) stays a word branch.
	fbeq	g1
	fbne	g1
	.blkb	32762
g1:	nop
; A long branch found in a later scan pushes the backward branch over it past -32768.
u1:	.blkb	16
	fbeq	v1
	.blkb	32746
	fbne	u1
	.blkb	20
v1:	nop
; Backward -32768: word.
w1:	.blkb	32766
	fbgt	w1
