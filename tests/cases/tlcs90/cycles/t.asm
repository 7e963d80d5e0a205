	nop
	halt
	swi
	ld	b,#5
	ld	bc,#0x1234
	jp	0x1234
	call	0x1234
	ret
	reti
	jr	z,.
	jr	t,.
	jr	f,.
	djnz	.
	djnz	bc,.
	ld	(0xFF20),#1
	ldw	(0xFF20),#1
	inc	(0xFF20)
	incw	(0xFF20)
	ld	a,(0xFF20)
	ld	hl,(0xFF20)
	add	a,(0xFF20)
	add	hl,(0xFF20)
	add	hl,#1
	bit	1,(0xFF20)
	set	1,(0xFF20)
	incx	(0xFF20)
	mul	hl,#3
	div	hl,#3
	add	ix,#1
	ldar	hl,.
	jrl	.
	calr	.
	push	af
	pop	bc
	ex	de,hl
	daa
	inc	bc
	ld	a,b
	ld	hl,de
	rlca
	ld	b,c
	ld	bc,de
	add	a,b
	add	b,#1
	add	hl,bc
	add	ix,bc
	mul	hl,c
	rlc	b
	bit	2,b
	res	2,b
	ldi
	ldir
	cpir
	ret	z
	ret	f
	tset	2,b
	cpd
	ld	b,(hl)
	ld	(hl),b
	ld	bc,(ix)
	ld	(sp),bc
	ld	(hl),#1
	ldw	(hl),#1
	add	a,(hl)
	add	(hl),#1
	cp	(hl),#1
	add	hl,(bc)
	inc	(de)
	incw	(de)
	rld	(hl)
	ex	(sp),hl
	bit	0,(hl)
	set	0,(hl)
	rlc	(hl)
	jp	t,hl
	call	z,hl
	jp	f,hl
	div	hl,(de)
	ld	b,(0x1234)
	ld	(0x1234),b
	ld	hl,(0x1234)
	add	a,(0x1234)
	add	(0x1234),#1
	inc	(0x1234)
	jp	z,0x1234
	call	c,0x1234
	add	iy,(0x1234)
	ld	b,(0xFF20)
	ld	(0xFF20),b
	ld	bc,(0xFF20)
	ld	(0xFF20),de
	add	(0xFF20),#1
	rlc	(0xFF20)
	ex	(0xFF20),bc
	mul	hl,(0xFF20)
	rld	(0xFF20)
	ld	b,(ix+1)
	ld	(iy-1),b
	ld	hl,(sp+2)
	ld	(ix+1),#1
	add	a,(ix+1)
	inc	(iy+1)
	set	3,(ix+1)
	jp	z,ix+1
	call	t,iy+1
	lda	hl,(ix+1)
	ld	b,(hl+a)
	ld	(hl+a),b
	ld	de,(hl+a)
	add	a,(hl+a)
	dec	(hl+a)
	rrc	(hl+a)
	jp	z,hl+a
	call	z,hl+a
	lda	hl,(hl+a)
	.setdp	0xFF00
	.db	1
x	=	2
