; Cycle counts from the ST7 programming manual (instruction timing, the smaller figure where the
; count depends on the outcome): the telling rows, a short and a long form, an entry of every
; prefix page (90, 91, 92); no count for data, a label or a reservation.
	.area	CODE (ABS)
	.org	0x8000
	mul	x,a
	iret
	ret
	trap
	pop	a
	pop	x
	pop	cc
	push	a
	push	x
	push	cc
	halt
	wfi
	nop
	ld	a,#1
	ld	a,0x10
	ld	a,0x1234
	ld	0x10,a
	inc	0x10
	jra	.
	call	0x1234
	ld	a,(y)
	mul	y,a
	pop	y
	ld	a,([0x10],y)
	ld	y,[0x10]
	ld	a,[0x10]
	ld	a,[0x10].w
	callr	[0x10]
	.db	0x82
lab:
	.blkb	2
