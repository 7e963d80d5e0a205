; One line per opcode in each variant; the expected counts (expect.stdout) come from the
; manuals' state counts: the 8080 user's manual (conditional calls and returns not taken),
; the 8085AH data sheet (taken), and the published table of the undocumented 8085 opcodes.
	.8080
	nop
	rlc
	rrc
	ral
	rar
	daa
	cma
	stc
	cmc
	hlt
	xthl
	sphl
	pchl
	xchg
	ret
	rc
	rnc
	rz
	rnz
	rp
	rm
	rpe
	rpo
	ei
	di
	rst	0
	rst	1
	rst	2
	rst	3
	rst	4
	rst	5
	rst	6
	rst	7
	in	0
	out	0
	adi	0
	aci	0
	sui	0
	sbi	0
	ani	0
	xri	0
	ori	0
	cpi	0
	add	b
	add	c
	add	d
	add	e
	add	h
	add	l
	add	m
	add	a
	adc	b
	adc	c
	adc	d
	adc	e
	adc	h
	adc	l
	adc	m
	adc	a
	sub	b
	sub	c
	sub	d
	sub	e
	sub	h
	sub	l
	sub	m
	sub	a
	sbb	b
	sbb	c
	sbb	d
	sbb	e
	sbb	h
	sbb	l
	sbb	m
	sbb	a
	ana	b
	ana	c
	ana	d
	ana	e
	ana	h
	ana	l
	ana	m
	ana	a
	xra	b
	xra	c
	xra	d
	xra	e
	xra	h
	xra	l
	xra	m
	xra	a
	ora	b
	ora	c
	ora	d
	ora	e
	ora	h
	ora	l
	ora	m
	ora	a
	cmp	b
	cmp	c
	cmp	d
	cmp	e
	cmp	h
	cmp	l
	cmp	m
	cmp	a
	sta	0
	lda	0
	shld	0
	lhld	0
	jmp	0
	jc	0
	jnc	0
	jz	0
	jnz	0
	jp	0
	jm	0
	jpe	0
	jpo	0
	call	0
	cc	0
	cnc	0
	cz	0
	cnz	0
	cp	0
	cm	0
	cpe	0
	cpo	0
	inr	b
	inr	c
	inr	d
	inr	e
	inr	h
	inr	l
	inr	m
	inr	a
	dcr	b
	dcr	c
	dcr	d
	dcr	e
	dcr	h
	dcr	l
	dcr	m
	dcr	a
	lxi	b,0x1234
	lxi	d,0x1234
	lxi	h,0x1234
	lxi	sp,0x1234
	ldax	b
	ldax	d
	stax	b
	stax	d
	inx	b
	inx	d
	inx	h
	inx	sp
	dcx	b
	dcx	d
	dcx	h
	dcx	sp
	dad	b
	dad	d
	dad	h
	dad	sp
	push	b
	push	d
	push	h
	push	psw
	pop	b
	pop	d
	pop	h
	pop	psw
	mov	b,b
	mov	b,c
	mov	b,d
	mov	b,e
	mov	b,h
	mov	b,l
	mov	b,m
	mov	b,a
	mov	c,b
	mov	c,c
	mov	c,d
	mov	c,e
	mov	c,h
	mov	c,l
	mov	c,m
	mov	c,a
	mov	d,b
	mov	d,c
	mov	d,d
	mov	d,e
	mov	d,h
	mov	d,l
	mov	d,m
	mov	d,a
	mov	e,b
	mov	e,c
	mov	e,d
	mov	e,e
	mov	e,h
	mov	e,l
	mov	e,m
	mov	e,a
	mov	h,b
	mov	h,c
	mov	h,d
	mov	h,e
	mov	h,h
	mov	h,l
	mov	h,m
	mov	h,a
	mov	l,b
	mov	l,c
	mov	l,d
	mov	l,e
	mov	l,h
	mov	l,l
	mov	l,m
	mov	l,a
	mov	m,b
	mov	m,c
	mov	m,d
	mov	m,e
	mov	m,h
	mov	m,l
	mov	m,a
	mov	a,b
	mov	a,c
	mov	a,d
	mov	a,e
	mov	a,h
	mov	a,l
	mov	a,m
	mov	a,a
	mvi	b,0x5A
	mvi	c,0x5A
	mvi	d,0x5A
	mvi	e,0x5A
	mvi	h,0x5A
	mvi	l,0x5A
	mvi	m,0x5A
	mvi	a,0x5A
	.8085
	nop
	rlc
	rrc
	ral
	rar
	daa
	cma
	stc
	cmc
	hlt
	xthl
	sphl
	pchl
	xchg
	ret
	rc
	rnc
	rz
	rnz
	rp
	rm
	rpe
	rpo
	ei
	di
	rim
	sim
	rst	0
	rst	1
	rst	2
	rst	3
	rst	4
	rst	5
	rst	6
	rst	7
	in	0
	out	0
	adi	0
	aci	0
	sui	0
	sbi	0
	ani	0
	xri	0
	ori	0
	cpi	0
	add	b
	add	c
	add	d
	add	e
	add	h
	add	l
	add	m
	add	a
	adc	b
	adc	c
	adc	d
	adc	e
	adc	h
	adc	l
	adc	m
	adc	a
	sub	b
	sub	c
	sub	d
	sub	e
	sub	h
	sub	l
	sub	m
	sub	a
	sbb	b
	sbb	c
	sbb	d
	sbb	e
	sbb	h
	sbb	l
	sbb	m
	sbb	a
	ana	b
	ana	c
	ana	d
	ana	e
	ana	h
	ana	l
	ana	m
	ana	a
	xra	b
	xra	c
	xra	d
	xra	e
	xra	h
	xra	l
	xra	m
	xra	a
	ora	b
	ora	c
	ora	d
	ora	e
	ora	h
	ora	l
	ora	m
	ora	a
	cmp	b
	cmp	c
	cmp	d
	cmp	e
	cmp	h
	cmp	l
	cmp	m
	cmp	a
	sta	0
	lda	0
	shld	0
	lhld	0
	jmp	0
	jc	0
	jnc	0
	jz	0
	jnz	0
	jp	0
	jm	0
	jpe	0
	jpo	0
	call	0
	cc	0
	cnc	0
	cz	0
	cnz	0
	cp	0
	cm	0
	cpe	0
	cpo	0
	inr	b
	inr	c
	inr	d
	inr	e
	inr	h
	inr	l
	inr	m
	inr	a
	dcr	b
	dcr	c
	dcr	d
	dcr	e
	dcr	h
	dcr	l
	dcr	m
	dcr	a
	lxi	b,0x1234
	lxi	d,0x1234
	lxi	h,0x1234
	lxi	sp,0x1234
	ldax	b
	ldax	d
	stax	b
	stax	d
	inx	b
	inx	d
	inx	h
	inx	sp
	dcx	b
	dcx	d
	dcx	h
	dcx	sp
	dad	b
	dad	d
	dad	h
	dad	sp
	push	b
	push	d
	push	h
	push	psw
	pop	b
	pop	d
	pop	h
	pop	psw
	mov	b,b
	mov	b,c
	mov	b,d
	mov	b,e
	mov	b,h
	mov	b,l
	mov	b,m
	mov	b,a
	mov	c,b
	mov	c,c
	mov	c,d
	mov	c,e
	mov	c,h
	mov	c,l
	mov	c,m
	mov	c,a
	mov	d,b
	mov	d,c
	mov	d,d
	mov	d,e
	mov	d,h
	mov	d,l
	mov	d,m
	mov	d,a
	mov	e,b
	mov	e,c
	mov	e,d
	mov	e,e
	mov	e,h
	mov	e,l
	mov	e,m
	mov	e,a
	mov	h,b
	mov	h,c
	mov	h,d
	mov	h,e
	mov	h,h
	mov	h,l
	mov	h,m
	mov	h,a
	mov	l,b
	mov	l,c
	mov	l,d
	mov	l,e
	mov	l,h
	mov	l,l
	mov	l,m
	mov	l,a
	mov	m,b
	mov	m,c
	mov	m,d
	mov	m,e
	mov	m,h
	mov	m,l
	mov	m,a
	mov	a,b
	mov	a,c
	mov	a,d
	mov	a,e
	mov	a,h
	mov	a,l
	mov	a,m
	mov	a,a
	mvi	b,0x5A
	mvi	c,0x5A
	mvi	d,0x5A
	mvi	e,0x5A
	mvi	h,0x5A
	mvi	l,0x5A
	mvi	m,0x5A
	mvi	a,0x5A
	.8085x
	nop
	rlc
	rrc
	ral
	rar
	daa
	cma
	stc
	cmc
	hlt
	xthl
	sphl
	pchl
	xchg
	ret
	rc
	rnc
	rz
	rnz
	rp
	rm
	rpe
	rpo
	ei
	di
	rim
	sim
	rst	0
	rst	1
	rst	2
	rst	3
	rst	4
	rst	5
	rst	6
	rst	7
	in	0
	out	0
	adi	0
	aci	0
	sui	0
	sbi	0
	ani	0
	xri	0
	ori	0
	cpi	0
	add	b
	add	c
	add	d
	add	e
	add	h
	add	l
	add	m
	add	a
	adc	b
	adc	c
	adc	d
	adc	e
	adc	h
	adc	l
	adc	m
	adc	a
	sub	b
	sub	c
	sub	d
	sub	e
	sub	h
	sub	l
	sub	m
	sub	a
	sbb	b
	sbb	c
	sbb	d
	sbb	e
	sbb	h
	sbb	l
	sbb	m
	sbb	a
	ana	b
	ana	c
	ana	d
	ana	e
	ana	h
	ana	l
	ana	m
	ana	a
	xra	b
	xra	c
	xra	d
	xra	e
	xra	h
	xra	l
	xra	m
	xra	a
	ora	b
	ora	c
	ora	d
	ora	e
	ora	h
	ora	l
	ora	m
	ora	a
	cmp	b
	cmp	c
	cmp	d
	cmp	e
	cmp	h
	cmp	l
	cmp	m
	cmp	a
	sta	0
	lda	0
	shld	0
	lhld	0
	jmp	0
	jc	0
	jnc	0
	jz	0
	jnz	0
	jp	0
	jm	0
	jpe	0
	jpo	0
	call	0
	cc	0
	cnc	0
	cz	0
	cnz	0
	cp	0
	cm	0
	cpe	0
	cpo	0
	inr	b
	inr	c
	inr	d
	inr	e
	inr	h
	inr	l
	inr	m
	inr	a
	dcr	b
	dcr	c
	dcr	d
	dcr	e
	dcr	h
	dcr	l
	dcr	m
	dcr	a
	lxi	b,0x1234
	lxi	d,0x1234
	lxi	h,0x1234
	lxi	sp,0x1234
	ldax	b
	ldax	d
	stax	b
	stax	d
	inx	b
	inx	d
	inx	h
	inx	sp
	dcx	b
	dcx	d
	dcx	h
	dcx	sp
	dad	b
	dad	d
	dad	h
	dad	sp
	push	b
	push	d
	push	h
	push	psw
	pop	b
	pop	d
	pop	h
	pop	psw
	mov	b,b
	mov	b,c
	mov	b,d
	mov	b,e
	mov	b,h
	mov	b,l
	mov	b,m
	mov	b,a
	mov	c,b
	mov	c,c
	mov	c,d
	mov	c,e
	mov	c,h
	mov	c,l
	mov	c,m
	mov	c,a
	mov	d,b
	mov	d,c
	mov	d,d
	mov	d,e
	mov	d,h
	mov	d,l
	mov	d,m
	mov	d,a
	mov	e,b
	mov	e,c
	mov	e,d
	mov	e,e
	mov	e,h
	mov	e,l
	mov	e,m
	mov	e,a
	mov	h,b
	mov	h,c
	mov	h,d
	mov	h,e
	mov	h,h
	mov	h,l
	mov	h,m
	mov	h,a
	mov	l,b
	mov	l,c
	mov	l,d
	mov	l,e
	mov	l,h
	mov	l,l
	mov	l,m
	mov	l,a
	mov	m,b
	mov	m,c
	mov	m,d
	mov	m,e
	mov	m,h
	mov	m,l
	mov	m,a
	mov	a,b
	mov	a,c
	mov	a,d
	mov	a,e
	mov	a,h
	mov	a,l
	mov	a,m
	mov	a,a
	mvi	b,0x5A
	mvi	c,0x5A
	mvi	d,0x5A
	mvi	e,0x5A
	mvi	h,0x5A
	mvi	l,0x5A
	mvi	m,0x5A
	mvi	a,0x5A
	dsub
	arhl
	rdel
	ldhi	0
	ldsi	0x12
	rstv
	shlx
	lhlx
	jnk	0x1234
	jk	0xFFFF
