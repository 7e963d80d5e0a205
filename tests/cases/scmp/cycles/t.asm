; Every opcode with a count in the published SC/MP table, by its first code byte; st @0 (CC)
; reports its auto-increment error and is counted all the same.
	halt
	xae
	ccl
	scl
	dint
	ien
	csa
	cas
	nop
	sio
	sr
	srl
	rr
	rrl
	xpal	p0
	xpal	p1
	xpal	p2
	xpal	p3
	xpah	p0
	xpah	p1
	xpah	p2
	xpah	p3
	xppc	p0
	xppc	p1
	xppc	p2
	xppc	p3
	lde
	ane
	ore
	xre
	dae
	ade
	cae
	dly	0
	jmp	.
	jmp	0(p1)
	jmp	0(p2)
	jmp	0(p3)
	jp	.
	jp	0(p1)
	jp	0(p2)
	jp	0(p3)
	jz	.
	jz	0(p1)
	jz	0(p2)
	jz	0(p3)
	jnz	.
	jnz	0(p1)
	jnz	0(p2)
	jnz	0(p3)
	ild	.
	ild	0(p1)
	ild	0(p2)
	ild	0(p3)
	dld	.
	dld	0(p1)
	dld	0(p2)
	dld	0(p3)
	ld	.
	ld	0(p1)
	ld	0(p2)
	ld	0(p3)
	ld	#0
	ld	@0(p1)
	ld	@0(p2)
	ld	@0(p3)
	st	.
	st	0(p1)
	st	0(p2)
	st	0(p3)
	st	@0
	st	@0(p1)
	st	@0(p2)
	st	@0(p3)
	and	.
	and	0(p1)
	and	0(p2)
	and	0(p3)
	and	#0
	and	@0(p1)
	and	@0(p2)
	and	@0(p3)
	or	.
	or	0(p1)
	or	0(p2)
	or	0(p3)
	or	#0
	or	@0(p1)
	or	@0(p2)
	or	@0(p3)
	xor	.
	xor	0(p1)
	xor	0(p2)
	xor	0(p3)
	xor	#0
	xor	@0(p1)
	xor	@0(p2)
	xor	@0(p3)
	dad	.
	dad	0(p1)
	dad	0(p2)
	dad	0(p3)
	dad	#0
	dad	@0(p1)
	dad	@0(p2)
	dad	@0(p3)
	add	.
	add	0(p1)
	add	0(p2)
	add	0(p3)
	add	#0
	add	@0(p1)
	add	@0(p2)
	add	@0(p3)
	cad	.
	cad	0(p1)
	cad	0(p2)
	cad	0(p3)
	cad	#0
	cad	@0(p1)
	cad	@0(p2)
	cad	@0(p3)
