; The processor selection carries from one pass into the next: pass 0 starts at the 8048, the
; later passes at the last selection of the pass before, here the 8041. Passes 1 and 2 agree
; (no 'p'): the movx before the .8041 is refused in both, and l2 follows from that.
	.area	CODE (ABS)
	.org	0
c0	=	.__.CPU.
	movx	a,@r0
l1:	jnz	l2
	.8041
c1	=	.__.CPU.
	in	a,dbb
l2:	nop
