; Clock counts of the 78K/0S on the rows the manual sets apart and one of each kind; no count for directives and refused lines
	nop
	ror	a,1
	rorc	a,1
	rol	a
	xch	a,[de]
	xch	a,[hl+1]
	xch	a,0xFE20
	xch	a,x
	xch	a,c
	call	!0x1234
	callt	[0x40]
	br	.
	br	ax
	br	!0x1234
	bc	.+2
	dbnz	0xFE20,.+3
	dbnz	b,.+2
	bf	0xFF20.0,.+4
	bt	a.1,.+3
	bt	psw.7,.+4
	ei
	di
	mov	a,b
	mov	b,#1
	mov	0xFE20,#1
	mov	a,0xFE20
	mov	a,!0x1234
	mov	a,[de]
	mov	a,[hl+1]
	mov	[hl],a
	add	a,#1
	add	0xFE20,#1
	add	a,!0x1234
	add	a,[hl]
	add	a,c
	movw	ax,#0
	movw	ax,0xFE20
	movw	0xFE20,ax
	movw	ax,bc
	xchw	ax,bc
	addw	ax,#1
	inc	b
	inc	0xFE20
	incw	hl
	set1	cy
	not1	cy
	set1	a.1
	set1	0xFE20.1
	clr1	0xFF20.1
	set1	[hl].1
	ret
	reti
	push	psw
	pop	psw
	push	ax
	pop	ax
	halt
	stop
	.sfr
	mov	a,a
