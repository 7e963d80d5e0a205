; The cycle column: the telling counts of the 68000, 68008, 68010 (maker's user's manual,
; sections 8, 9, 10) and 68020 (MC68020 user's manual, section 11); lines without code list none.
	.area	C
	.68000
	nop
	rts
	rte
	reset
	illegal
	trap	#1
	trapv
	exg	d0,d1
	swap	d0
	link	a6,#-4
	unlk	a6
	divs	d1,d0
	divu	d1,d0
	muls	d1,d0
	mulu	d1,d0
	divs	(a0),d0
	beq	.+4
	beq	.+2
	bra	.+4
	bra	.+2
	bsr	.+4
	dbra	d0,.
	seq	d0
	lsl.w	#3,d0
	lsl.l	d1,d0
	tst.b	(a0)
	tst.b	-(a0)
	tst.b	4(a0)
	tst.b	4(a0,d0.w)
	tst.b	0x12345678
	tst.l	(a0)
	tst.l	-(a0)
	tst.l	4(a0)
	tst.l	4(a0,d0.w)
	tst.l	0x12345678
	cmp.w	#1,d0
	cmp.l	#1,d0
	move.b	(a0),(a1)
	move.l	(a0),(a1)
	move.l	d0,d1
	add.w	(a0),d0
	add.w	d0,(a0)
	add.l	d1,d0
	addq.w	#1,d0
	clr.l	-(a7)
	movem.l	d0-d3,-(a7)
	movem.w	(a7)+,d0-d1
	jsr	(a0)
	lea	4(a0),a1
	moveq	#1,d0
	chk	d0,d1
x	=	1
	.even
	.68008
	nop
	rts
	move.l	d0,d1
	tst.l	(a0)
	.68010
	nop
	rte
	divs	d1,d0
	mulu	d1,d0
	dbra	d0,.
	.68020
	nop
	rts
	rte
	reset
	illegal
	trap	#1
	move.l	d0,d1
	move.l	(a0),d1
	pack	d0,d1,#1
	unpk	d0,d1,#1
	.68000
	unpk	d0,d1,#1
	bra.l	.+6
