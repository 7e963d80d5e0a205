; Cycle counts from the ST6 data book: 2 for the relative jumps and reti stop ret wait, 5 for
; jrr/jrs, 4 for every other instruction; no count for data, a label or a reservation.
	.area	CODE (ABS)
	jrz	.
	jrnc	.
	call	0x123
	jp	0x123
	jrr	1,0x80,.
	jrs	1,0x80,.
	res	1,0x80
	set	1,0x80
	ld	a,x
	ld	x,a
	ld	a,a
	ld	a,#1
	ld	a,(y)
	ldi	x,5
	add	a,(x)
	inc	w
	dec	0x90
	com	a
	rcl	a
	reti
	stop
	ret
	wait
	.db	0x05
lab:
	.blkb	2
