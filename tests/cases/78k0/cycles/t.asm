; Clock counts of the 78K/0 (internal memory) on the rows the manual sets apart, one per page
	nop
	not1	cy
	movw	ax,!0x1234
	movw	!0x1234,ax
	call	!0x1234
	br	.
	callf	0x800
	callt	[0x40]
	mov	a,[hl+b]
	movw	ax,0xFE20
	movw	0xFE20,ax
	movw	0xFF20,#0
	bt	0xFE20.0,.+3
	dbnz	0xFE20,.+3
	divuw	c
	mulu	x
	rol4	[hl]
	ror4	[hl]
	btclr	a.1,.+3
	bf	0xFF30.1,.+4
	sel	rb2
	add	a,b
	set1	a.7
	halt
	mov1	cy,0xFE20.1
	mov1	0xFF30.2,cy
	clr1	[hl].3
	.sfr
	mov	a,a
	mov	a,#0
