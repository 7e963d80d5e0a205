; Cycle counts from the STM8 programming manual PM0044 (instruction descriptions, the smaller
; figure where the count depends on the outcome): the telling rows, an entry of every prefix page;
; no count for int, data, a label or a reservation.
	.area	CODE (ABS)
	.org	0x8000
	iret
	halt
	wfi
	trap
	retf
	callf	0x123456
	ret
	mul	x,a
	div	x,a
	int	0x123456
	nop
	ldw	x,#0x1234
	call	0x1234
	jp	0x1234
	exg	a,0x1234
	pushw	x
	ld	a,(x)
	bset	0x5000,#0
	btjt	0x5000,#0,.
	ld	a,[0x1234]
	call	[0x1234]
	wfe
	ld	a,(y)
	mul	y,a
	div	y,a
	popw	y
	ld	a,([0x10],y)
	ldw	y,[0x10]
	ld	a,[0x10]
	callf	[0x1234]
	jpf	[0x1234]
	.db	0x80
lab:
	.blkb	2
