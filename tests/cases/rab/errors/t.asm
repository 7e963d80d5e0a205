; Every error text of the Rabbit back end, each line with its own; prefix lines give none.
	.r2k
	ld	a,(0x12
	ld	a,(af)
	ld	a,(eir)
	ld	a,(hl')
	ld	a,(i)
	ld	a,5(c)
	ld	a,5(bc)
	ld	a,i
	ld	a
	ld	a,(ix+128)
	ld	a,-129(iy)
	ld	hl,(sp+256)
	ld	(sp-1),hl
	add	sp,-1
	ld	a,(hl+2)
	ld	(hl+2),a
	ld	(hl+2),#1
	ld	a,hl
	jp	(hl+1)
	jp	(ix+1)
	inc	(hl-1)
	jr	po,.
	jr	v,.
	jr	.+130
	jr	.-127
	djnz	.+130
	ret	5
	add	a,(bc)
	adc	ix,bc
	add	ix,hl
	and	(bc)
	and	a,(bc)
	sub	hl,de
	and	hl,bc
	or	de,de
	bool	bc
	bool	a
	ex	hl,de
	push	sp
	rl	hl
	rr	bc
	rlc	de
	rst	0x40
	rst	0x30
	rst	0x00
	rst	0x08
	ipset	4
	ldp	(0x1234),de
	ldp	bc,(0x1234)
	ldp	(ix+2),hl
	ldp	(bc),hl
	ldp	hl,(iy-1)
	ldp	hl,(de)
	ldp	a,b
	lcall	a,0
	ljp	0x100,0
	lcall	-1,0
	bit	8,a
	call	nz,0
	mlt	bc
	daa
; Each prefix before a row or a form that refuses it.
	altd
	jp	0
	ioe
	push	bc
	ioi
	nop
	ioe
	ld	a,b
	ioi
	ld	b,#1
	altd
	ld	(bc),a
	altd
	ld	(0x1234),a
	altd
	ld	eir,a
	ioi
	ld	iir,a
	ioe
	ld	a,xpc
	altd
	ld	sp,#0
	ioi
	ld	de,#0
	altd
	ld	ix,(0x1234)
	altd
	ld	ix,(sp+2)
	ioi
	ld	iy,(sp+2)
	ioi
	ld	hl,(sp+2)
	altd
	ld	(ix+1),hl
	altd
	ld	(sp+2),hl
	ioe
	ld	(sp+2),iy
	altd
	ld	(0x1234),de
	altd
	ld	(hl),b
	altd
	ld	(iy+1),#2
	altd
	ld	sp,ix
	ioi
	ld	sp,hl
	ioi
	ld	hl,iy
	altd
	ld	ix,hl
	ioe
	ld	iy,hl
	ioe
	ld	de',bc
	altd
	ld	hl',de
	ioi
	inc	a
	altd
	inc	ix
	ioi
	add	a,b
	ioe
	add	hl,bc
	ioi
	and	hl,de
	ioe
	rr	hl
	altd
	ex	(sp),ix
	altd
	ex	af,af'
	altd
	ex	de,hl'
	altd
	ex	de',hl'
	altd
	pop	ip
	altd
	push	iy
	ioi
	bit	0,a
	ioe
	rlc	b
; Z80 mode: the Rabbit rows and registers it refuses.
	.z80
	ld	a,eir
	mul
	altd
	im	3
	in	a,(256)
	ld	hl,(sp)
	ex	de',hl
	mlt	de
	.hd64
	mlt	ix
	tst	(bc)
	in0	a,(c)
	tstio	b
