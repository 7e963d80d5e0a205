; The rows and forms each mode refuses, with their letters and texts; each is still written.
; Rabbit mode: the Z80 and HD64180 rows ('o'), the HD64180 rows ('a').
	.r2k
	in	a,(1)
	out	(c),b
	im	1
	daa
	di
	ei
	halt
	cpd
	cpdr
	cpi
	cpir
	ind
	indr
	ini
	inir
	otdr
	otir
	outd
	outi
	retn
	rld
	rrd
	call	z,0
	otdm
	otdmr
	otim
	otimr
	slp
	in0	b,(1)
	out0	(1),b
	mlt	hl
	tst	b
	tstio	1
; Z80 mode: the Rabbit rows and forms ('o'), the HD64180 rows ('a').
	.z80
	mul
	ipres
	lret
	bool	hl
	ipset	0
	ldp	(hl),hl
	lcall	1,2
	ljp	1,2
	ld	hl,(ix+1)
	ld	(iy+1),hl
	ld	hl,(sp)
	ld	(sp),ix
	ld	hl,ix
	ld	iy,hl
	ld	de',bc
	add	sp,1
	and	hl,de
	or	ix,de
	push	ip
	ex	de,hl'
	ex	de',hl
	ld	a,i
	slp
	tst	(hl)
; HD64180 mode: the Rabbit rows ('o'); the HD64180 rows are its own.
	.hd64
	mul
	altd
	ld	ix,hl
	slp
	tst	(hl)
