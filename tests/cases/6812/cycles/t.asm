; Cycle counts: the indexed rows of both variants by the post byte's column (5-bit,
; accumulator and increment forms; 9-bit; 16-bit; [D,r]; [n16,r]) and the telling rows of
; the main and 0x18 pages, as the CPU12 reference manual gives them (count after ";").
	.area	C
	.hc12
	ldaa	0,x	; 3
	ldaa	100,x	; 3
	ldaa	1000,x	; 4
	ldaa	[d,x]	; 6
	ldaa	[1000,x]	; 6
	neg	0,x	; 3
	neg	100,x	; 4
	neg	1000,x	; 5
	neg	[d,x]	; 6
	neg	[1000,x]	; 6
	staa	0,x	; 2
	staa	100,x	; 3
	staa	1000,x	; 3
	staa	[d,x]	; 5
	staa	[1000,x]	; 5
	maxa	0,x	; 4
	maxa	100,x	; 4
	maxa	1000,x	; 5
	maxa	[d,x]	; 7
	maxa	[1000,x]	; 7
	call	0,x,1	; 8
	call	100,x,1	; 8
	call	1000,x,1	; 9
	call	[d,x]	; 10
	call	[1000,x]	; 10
	ldaa	a,x	; 3
	ldaa	2,x+	; 3
	ldaa	8,-y	; 3
	bset	0,x,#1	; 4
	bset	100,x,#1	; 4
	bset	1000,x,#1	; 6
	brset	0,x,#1,.	; 4
	brset	100,x,#1,.	; 6
	brset	1000,x,#1,.	; 8
	bgnd	; 5
	dbeq	a,.	; 3
	bsr	.	; 4
	ediv	; 11
	mul	; 3
	emul	; 3
	wavr	; 9
	rts	; 5
	wai	; 8
	swi	; 9
	call	0x1234,1	; 8
	idiv	; 12
	fdiv	; 12
	emacs	0x1234	; 13
	wav	; 8
	stop	; 14
	lbra	.	; 4
	lbrn	.	; 3
	lbeq	.	; 4
	ldaa	#1	; 1
	ldaa	*0x10	; 3
	ldaa	0x1234	; 3
	staa	0x1234	; 3
	neg	0x1234	; 4
	ldd	#1	; 2
	abx	; 2
	tfr	a,b	; 1
	movb	#1,0x1234	; 4
	movw	0x1000,0x1234	; 6
	clr	1000,x	; 3
	jsr	1000,y	; 5
	jmp	[d,x]	; 6
	.hcs12
	ldaa	0,x	; 3
	ldaa	100,x	; 3
	ldaa	1000,x	; 4
	ldaa	[d,x]	; 6
	ldaa	[1000,x]	; 6
	neg	0,x	; 3
	neg	100,x	; 4
	neg	1000,x	; 5
	neg	[d,x]	; 6
	neg	[1000,x]	; 6
	staa	0,x	; 2
	staa	100,x	; 3
	staa	1000,x	; 3
	staa	[d,x]	; 4
	staa	[1000,x]	; 4
	maxa	0,x	; 4
	maxa	100,x	; 4
	maxa	1000,x	; 5
	maxa	[d,x]	; 7
	maxa	[1000,x]	; 7
	call	0,x,1	; 7
	call	100,x,1	; 7
	call	1000,x,1	; 8
	call	[d,x]	; 10
	call	[1000,x]	; 10
	ldaa	a,x	; 3
	ldaa	2,x+	; 3
	ldaa	8,-y	; 3
	bset	0,x,#1	; 4
	bset	100,x,#1	; 4
	bset	1000,x,#1	; 6
	brset	0,x,#1,.	; 4
	brset	100,x,#1,.	; 5
	brset	1000,x,#1,.	; 6
	bgnd	; 5
	dbeq	a,.	; 3
	bsr	.	; 4
	ediv	; 11
	mul	; 3
	emul	; 3
	wavr	; 9
	rts	; 5
	wai	; 8
	swi	; 9
	call	0x1234,1	; 8
	idiv	; 12
	fdiv	; 12
	emacs	0x1234	; 13
	wav	; 8
	stop	; 14
	lbra	.	; 4
	lbrn	.	; 3
	lbeq	.	; 4
	ldaa	#1	; 1
	ldaa	*0x10	; 3
	ldaa	0x1234	; 3
	staa	0x1234	; 3
	neg	0x1234	; 4
	ldd	#1	; 2
	abx	; 2
	tfr	a,b	; 1
	movb	#1,0x1234	; 4
	movw	0x1000,0x1234	; 6
	clr	1000,x	; 3
	jsr	1000,y	; 5
	jmp	[d,x]	; 6
