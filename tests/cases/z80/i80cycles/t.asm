; qvz80's 8080, 8085 and 8085x modes against the same expected counts as qv8085's cycle case
; (the manuals' state counts by opcode): the lines of the qvz80 instruction tests of each mode.
	.8080
	nop
	ld bc,0x1234
	ld (bc),a
	inc bc
	inc b
	dec b
	ld b,0x12
	rlca
	add hl,bc
	ld a,(bc)
	dec bc
	rrca
	ld (de),a
	rla
	rra
	ld (0x1234),hl
	daa
	ld hl,(0x1234)
	cpl
	ld (0x1234),a
	inc (hl)
	dec (hl)
	ld (hl),0x12
	scf
	ld a,(0x1234)
	ccf
	ld b,c
	ld a,(hl)
	ld (hl),a
	halt
	add a,b
	adc a,(hl)
	sub c
	sbc a,d
	and e
	xor h
	or l
	cp a
	ret nz
	pop bc
	jp nz,0x1234
	jp 0x1234
	call nz,0x1234
	push bc
	add a,0x12
	rst 0x00
	ret z
	ret
	jp z,0x1234
	call z,0x1234
	call 0x1234
	adc a,0x12
	rst 0x08
	ret nc
	pop de
	jp nc,0x1234
	out (0x12),a
	call nc,0x1234
	push de
	sub 0x12
	rst 0x10
	ret c
	jp c,0x1234
	in a,(0x12)
	call c,0x1234
	sbc a,0x12
	rst 0x18
	ret po
	pop hl
	jp po,0x1234
	ex (sp),hl
	call po,0x1234
	push hl
	and 0x12
	rst 0x20
	ret pe
	jp (hl)
	jp pe,0x1234
	ex de,hl
	call pe,0x1234
	xor 0x12
	rst 0x28
	ret p
	pop af
	jp p,0x1234
	di
	call p,0x1234
	push af
	or 0x12
	rst 0x30
	ret m
	ld sp,hl
	jp m,0x1234
	ei
	call m,0x1234
	cp 0x12
	rst 0x38
	ld sp,0x1234
	inc sp
	dec sp
	add hl,sp
	ld h,(hl)
	ld (hl),l
	.8085
	nop
	ld bc,0x1234
	ld (bc),a
	inc bc
	inc b
	dec b
	ld b,0x12
	rlca
	add hl,bc
	ld a,(bc)
	dec bc
	rrca
	ld (de),a
	rla
	rra
	ld (0x1234),hl
	daa
	ld hl,(0x1234)
	cpl
	ld (0x1234),a
	inc (hl)
	dec (hl)
	ld (hl),0x12
	scf
	ld a,(0x1234)
	ccf
	ld b,c
	ld a,(hl)
	ld (hl),a
	halt
	add a,b
	adc a,(hl)
	sub c
	sbc a,d
	and e
	xor h
	or l
	cp a
	ret nz
	pop bc
	jp nz,0x1234
	jp 0x1234
	call nz,0x1234
	push bc
	add a,0x12
	rst 0x00
	ret z
	ret
	jp z,0x1234
	call z,0x1234
	call 0x1234
	adc a,0x12
	rst 0x08
	ret nc
	pop de
	jp nc,0x1234
	out (0x12),a
	call nc,0x1234
	push de
	sub 0x12
	rst 0x10
	ret c
	jp c,0x1234
	in a,(0x12)
	call c,0x1234
	sbc a,0x12
	rst 0x18
	ret po
	pop hl
	jp po,0x1234
	ex (sp),hl
	call po,0x1234
	push hl
	and 0x12
	rst 0x20
	ret pe
	jp (hl)
	jp pe,0x1234
	ex de,hl
	call pe,0x1234
	xor 0x12
	rst 0x28
	ret p
	pop af
	jp p,0x1234
	di
	call p,0x1234
	push af
	or 0x12
	rst 0x30
	ret m
	ld sp,hl
	jp m,0x1234
	ei
	call m,0x1234
	cp 0x12
	rst 0x38
	ld sp,0x1234
	inc sp
	dec sp
	add hl,sp
	ld h,(hl)
	ld (hl),l
	.8085x
	dsub
	arhl
	rdel
	ldhi	0x12
	ldsi	0xFF
	rstv
	shlx
	lhlx
	jnk	0x1234
	jk	0xABCD
	nop
	ld	hl,0x1234
	ex	(sp),hl
