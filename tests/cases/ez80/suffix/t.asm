; Every suffix row of a representative form of each type, in Z80 mode and in ADL mode.
	.z80
	ld	a,(hl)
	ld.l	a,(hl)
	ld.s	a,(hl)
	ld.il	a,(hl)
	ld.lil	a,(hl)
	ld.is	a,(hl)
	ld.sis	a,(hl)
	ld	hl,(0x1234)
	ld.l	hl,(0x1234)
	ld.s	hl,(0x1234)
	ld.il	hl,(0x1234)
	ld.lil	hl,(0x1234)
	ld.is	hl,(0x1234)
	ld.sis	hl,(0x1234)
	call	0x1234
	call.il	0x1234
	call.is	0x1234
	jp	0x1234
	jp.l	0x1234
	jp.s	0x1234
	jp.lil	0x1234
	jp.sis	0x1234
	jp	(hl)
	jp.l	(hl)
	jp.s	(hl)
	jp.lil	(hl)
	jp.sis	(hl)
	jp	(ix)
	jp.l	(ix)
	jp.s	(ix)
	jp.lil	(ix)
	jp.sis	(ix)
	ret
	ret.l
	bit	0,(hl)
	bit.l	0,(hl)
	bit.s	0,(hl)
	inc	(hl)
	inc.l	(hl)
	inc.s	(hl)
	add	a,(hl)
	add.l	a,(hl)
	add.s	a,(hl)
	sub	(hl)
	sub.l	(hl)
	sub.s	(hl)
	and	(hl)
	and.l	(hl)
	and.s	(hl)
	ex	(sp),hl
	ex.l	(sp),hl
	ex.s	(sp),hl
	push	bc
	push.l	bc
	push.s	bc
	rl	(hl)
	rl.l	(hl)
	rl.s	(hl)
	rst	0x38
	rst.l	0x38
	rst.s	0x38
	ldir
	ldir.l
	ldir.s
	reti
	reti.l
	mlt	sp
	mlt.l	sp
	mlt.s	sp
	tst	(hl)
	tst.l	(hl)
	tst.s	(hl)
	lea	hl,ix+1
	lea.l	hl,ix+1
	lea.s	hl,ix+1
	pea	ix+1
	pea.l	ix+1
	pea.s	ix+1
	.adl
	ld	a,(hl)
	ld.l	a,(hl)
	ld.s	a,(hl)
	ld.il	a,(hl)
	ld.lil	a,(hl)
	ld.is	a,(hl)
	ld.sis	a,(hl)
	ld	hl,(0x1234)
	ld.l	hl,(0x1234)
	ld.s	hl,(0x1234)
	ld.il	hl,(0x1234)
	ld.lil	hl,(0x1234)
	ld.is	hl,(0x1234)
	ld.sis	hl,(0x1234)
	call	0x1234
	call.il	0x1234
	call.is	0x1234
	jp	0x1234
	jp.l	0x1234
	jp.s	0x1234
	jp.lil	0x1234
	jp.sis	0x1234
	jp	(hl)
	jp.l	(hl)
	jp.s	(hl)
	jp.lil	(hl)
	jp.sis	(hl)
	jp	(ix)
	jp.l	(ix)
	jp.s	(ix)
	jp.lil	(ix)
	jp.sis	(ix)
	ret
	ret.l
	bit	0,(hl)
	bit.l	0,(hl)
	bit.s	0,(hl)
	inc	(hl)
	inc.l	(hl)
	inc.s	(hl)
	add	a,(hl)
	add.l	a,(hl)
	add.s	a,(hl)
	sub	(hl)
	sub.l	(hl)
	sub.s	(hl)
	and	(hl)
	and.l	(hl)
	and.s	(hl)
	ex	(sp),hl
	ex.l	(sp),hl
	ex.s	(sp),hl
	push	bc
	push.l	bc
	push.s	bc
	rl	(hl)
	rl.l	(hl)
	rl.s	(hl)
	rst	0x38
	rst.l	0x38
	rst.s	0x38
	ldir
	ldir.l
	ldir.s
	reti
	reti.l
	mlt	sp
	mlt.l	sp
	mlt.s	sp
	tst	(hl)
	tst.l	(hl)
	tst.s	(hl)
	lea	hl,ix+1
	lea.l	hl,ix+1
	lea.s	hl,ix+1
	pea	ix+1
	pea.l	ix+1
	pea.s	ix+1
