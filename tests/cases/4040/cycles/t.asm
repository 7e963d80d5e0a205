; Every row once in 4040 mode, then the 4040's own rows in 4004 mode; the expected counts
; (expect.stdout) are clock periods of the MCS-4 and MCS-40 manuals, eight per instruction
; cycle: 16 for jcn, fim, jun, jms, isz, 8 for the one-byte instructions. The refused rows
; and the .4004 and .4040 lines list no count.
	.area	CODE (ABS)
	.4040
	nop
	wrm
	wmp
	wrr
	wpm
	wr0
	wr1
	wr2
	wr3
	sbm
	rdm
	rdr
	adm
	rd0
	rd1
	rd2
	rd3
	clb
	clc
	iac
	cmc
	cma
	ral
	rar
	tcc
	dac
	tcs
	stc
	daa
	kbp
	dcl
	hlt
	bbs
	lcr
	or4
	or5
	an6
	an7
	db0
	db1
	sb0
	sb1
	ein
	din
	rpm
	jcn	tz,0
	fim	rp0,0
	src	rp1
	fin	rp2
	jin	rp3
	jun	0x123
	jms	0x123
	inc	r1
	isz	r2,0
	add	r3
	sub	r4
	ld	r5
	xch	r6
	bbl	1
	ldm	2
	jtz	0
	jto	0
	jtn	0
	jcz	0
	joc	0
	jco	0
	jnc	0
	jaz	0
	jnz	0
	jan	0
	.4004
	hlt
	bbs
	lcr
	or4
	or5
	an6
	an7
	db0
	db1
	sb0
	sb1
	ein
	din
	rpm
	nop
