; Warnings leave the instruction encoded as written (words by hand from the M68000 family PRM).
	divs.l	d0,d1
	move.w	4(a0,d1*2),d0
	move.w	([a0]),d0
	bra.l	.+6
	link.l	a6,#-4
	chk.l	d0,d1
	bkpt	#3
	extb.l	d0
	.68020
	extb.b	d1
