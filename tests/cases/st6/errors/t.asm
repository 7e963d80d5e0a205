; Bad lines of the ST6 back end: each gives its letter and message on standard error; the bytes
; a line still writes (expected by hand) stand in the listing.
	.area	CODE (ABS)
	ld	a,(x
	ld	a,(v)
	ld	(w),a
	add	a,(a)
	inc	(v)
	ld	a,#300
	ldi	x,300
	add	a,#-257
	addi	a,256
	ld	x,y
	ld	#1,a
	ldi	(x),#1
	ldi	a,(x)
	add	x,#1
	addi	a,x
	inc	#1
	com	x
	jp	0x1000
	call	0x1234
	jrz	.+17
	jrc	.-16
	jrr	0,0x80,.+131
	jrs	7,0x80,.-126
	jrz	9$
	jrr	1 0x80
	res	8,0x80
