; Cycle counts: the main page, the 0x17, 0x27 and 0x37 pages.
	.area	C
c0:	brclr	0x1234,x,#1,c0	; 14: 16-bit offset
	brset	5,x,#1,c0	; 12: 8-bit offset
	brclr	5,y,#1,c0	; 12
	pshm	d		; 4
	pulm	d		; 4
	bsr	c0		; 10
	aix	#1		; 2
	ais	#1		; 2
	jmp	0,x		; 8
	jmp	0x1234		; 6
	mac	#1,#1		; 12
	jsr	0,x		; 12
	jsr	0x1234		; 10
	bra	c0		; 6
	ble	c0		; 6
	addd	#1		; 2
	ldaa	5,x		; 6
	staa	5,x		; 4
	inc	5,x		; 8
	inc	0x1234		; 8: 0x17 page, read-modify-write
	inc	0x1234,x	; 8
	ldaa	0x1234,x	; 6: 0x17 page, loads and stores with 16-bit offsets
	staa	0x1234,y	; 6
	ldx	0x1234,z	; 6
	stx	0x1234,x	; 6
	incw	0x1234		; 8: 0x27 page
	nop			; 2
	rts			; 12
	ldaa	e,x		; 6
	lbsr	c0		; 10
	aba			; 2: 0x37 page
	ediv			; 24
	lbra	c0		; 6
	addd	#0x1234		; 4
	movb	0x1234,0x5678	; 10
