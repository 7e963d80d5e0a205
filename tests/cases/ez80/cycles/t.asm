; Z80 mode, no prefix: the base counts.
	nop
	ld	bc,#0x1234
	jr	.
	djnz	.
	jp	0x1234
	call	0x1234
	ret
	ld	(0x1234),hl
	halt
	ld	a,(ix+1)
	bit	0,(ix+1)
	ldir
	ld	bc,(hl)
	lea	ix,iy+1
; 0x40 (SIS): the lookup one byte on, one cycle more, and its adjustments.
	.adl
	ld.sis	ix,#0x1234
	ld.sis	(0x1234),ix
	ld.sis	iy,(0x1234)
	ld.sis	hl,#0x1234
	.z80
	call.is	0x1234
	call.is	nz,0x1234
	ld.s	a,(hl)
; 0x49 (LIS).
	ld.l	(0x1234),a
	ld.l	bc,(ix+1)
	ld.l	bc,(hl)
	ld.l	(iy+1),ix
	ld.l	(0x1234),ix
	ret.l
	push.l	bc
	pop.l	bc
	rst.l	0x38
	pea.l	ix+1
	ex.l	(sp),hl
	reti.l
	retn.l
	inc.l	hl
	.adl
	call.is	0x1234
	call.is	nz,0x1234
; 0x52 (SIL).
	ld.s	bc,(ix+1)
	ld.s	(ix+1),de
	ld.s	(0x1234),ix
	rst.s	0x38
	ld.s	bc,(hl)
	.z80
	call.il	0x123456
	call.il	nz,0x123456
	ld.il	(0x123456),a
; 0x5B (LIL).
	ld.lil	bc,#0x123456
	ld.lil	sp,#0x123456
	ld.lil	hl,(0x123456)
	ld.lil	(0x123456),hl
	ld.lil	a,(0x123456)
	ld.lil	ix,#0x123456
	ld.lil	(0x123456),iy
	ld.lil	(0x123456),bc
	ld.lil	sp,(0x123456)
	jp.lil	0x123456
	jp.l	(ix)
	.adl
	call.il	0x123456
	call.il	nz,0x123456
	ret.l
	reti.l
; ADL mode without a prefix.
	ld	bc,#0x123456
	ld	(0x123456),hl
	ld	sp,#0x123456
	ld	a,(0x123456)
	ld	bc,(ix+1)
	ld	ix,#0x123456
	ld	(0x123456),ix
	ld	bc,(hl)
	ld	sp,(0x123456)
	ld	(0x123456),de
	call	0x123456
	call	nz,0x123456
	jp	0x123456
	jp	(hl)
	jp	(ix)
	ret
	ret	z
	push	bc
	rst	0x38
	pea	ix+1
	ex	(sp),hl
	reti
	nop
	ld	a,(ix+1)
; No count: a prefix without its instruction, refused lines, data, lines without code.
	ld.s	(bc),b
	.z80
	ld.is	hl,(0x1234)
	.db	1
lab:
x	=	2
