; Rabbit mode without a prefix: the clocks of the Rabbit 2000/3000 instruction reference.
	.r2k
	nop
	ld	bc,#1
	jr	.
	jr	nz,.
	djnz	.
	jp	0
	jp	(hl)
	jp	(ix)
	call	0
	ret
	ret	nz
	reti
	lret
	rst	0x10
	ld	hl,(sp+2)
	ld	(sp+2),hl
	ld	ix,(sp+2)
	ld	(sp+2),iy
	ld	hl,(ix+1)
	ld	(ix+1),hl
	ld	hl,(hl+1)
	ld	(iy+1),hl
	add	sp,2
	and	hl,de
	or	ix,de
	rl	de
	rr	ix
	bool	hl
	bool	iy
	lcall	1,0
	ljp	1,0
	ld	a,b
	ld	a,#1
	ld	a,(hl)
	ld	(hl),a
	ld	(hl),#1
	ld	a,(ix+1)
	ld	(ix+1),a
	ld	(ix+1),#1
	ld	a,(bc)
	ld	(de),a
	ld	a,(0)
	ld	(0),a
	ld	hl,(0)
	ld	(0),hl
	ld	bc,(0)
	ld	(0),bc
	ld	ix,#1
	ld	ix,(0)
	ld	(0),iy
	ld	sp,hl
	ld	sp,ix
	ld	hl,ix
	ld	ix,hl
	ld	bc',de
	ld	xpc,a
	ld	a,eir
	add	a,b
	add	a,#1
	add	a,(hl)
	sub	(iy+1)
	add	hl,bc
	add	ix,de
	adc	hl,de
	sbc	hl,sp
	inc	a
	inc	(hl)
	inc	(ix+1)
	inc	bc
	inc	iy
	rlc	b
	rlc	(hl)
	bit	0,a
	bit	0,(hl)
	bit	0,(ix+1)
	set	0,(hl)
	res	7,(iy-1)
	rlca
	push	bc
	pop	af
	push	ix
	pop	iy
	push	ip
	pop	ip
	ex	(sp),hl
	ex	(sp),ix
	ex	de,hl
	ex	de',hl
	ex	de,hl'
	ex	af,af'
	exx
	ldp	(hl),hl
	ldp	hl,(ix)
	ldp	(0),hl
	ldp	iy,(0)
	ipset	1
	ipres
	mul
	neg
	ldi
	ldir
	ccf
; Behind each prefix the lookup moves on and 2 clocks are added per prefix.
	altd
	ld	a,b
	ioi
	ld	a,(hl)
	ioe
	ld	a,(ix+1)
	altd
	ld	hl,(sp+2)
	ioi
	ld	(ix+1),hl
	altd
	bit	0,(ix+1)
	altd
	ioi
	ld	a,(hl)
	altd
	ioe
	ioi
	ld	a,(0)
	ioi
	ldir
; No count: a prefix (above), a CPU select, a refused rst, data.
	rst	0x08
	.db	1
; HD64180 mode (its states).
	.hd64
	nop
	ld	bc,#1
	jr	.
	djnz	.
	call	0
	call	nz,0
	ret
	ret	nz
	mlt	bc
	tst	1
	rst	0x08
; Z80 mode (T states).
	.z80
	nop
	ld	bc,#1
	jr	.
	djnz	.
	call	0
	call	nz,0
	ret
	ret	nz
	ld	(ix+1),#2
	bit	0,(ix+1)
	ldir
	ex	(sp),hl
