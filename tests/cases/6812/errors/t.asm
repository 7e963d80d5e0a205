; Every error text of the 68HC12 back end, with what each bad line still emits.
	.area	C
	ldaa	[5,x		; q: no ']', the line is abandoned
	ldaa	[a,x]		; a: [A,r] is no form
	ldaa	[x+]		; a: increments have no indirect form
	ldaa	a,x+		; a: an accumulator offset with an increment
	ldaa	b,q		; a: no index register after the accumulator
	ldaa	,q		; a: no register after the comma
	ldaa	1,pc+		; a: PC has no increment
	ldaa	9,x+		; a: the step is 1 to 8
	ldaa	0,-y		; a: the step is 1 to 8
	ldaa	*5,x+		; a: a forced direct address with an increment
	dbeq	q,.		; a: no loop register
	dbne	a,.-254		; a: one past the end (-257)
t0:	bra	t1		; a: one past the end (+128)
	bra	.-127		; a: one past the end (-129)
	.blkb	126
t1:	brset	0,x,#1,.-125	; a: one past the end (-129)
	dbne	a,t2		; a: one past the end (+256)
	.blkb	256
t2:	nop
	neg	#1		; a: no immediate
	staa	#1		; a: no immediate
	jmp	#1		; a: no immediate
	call	#1,2		; a: no immediate
	maxa	#1		; a: no immediate
	bset	#1,#2		; a: no immediate
	leax	0x1234		; a: no extended form
	emacs	5,x		; a: extended only
	mina	0x1234		; a: indexed only
	movb	#1,#2		; a: the destination is no immediate
	movb	[2,x],3,y	; a: no indirect move
	movb	[d,x],3,y	; a: no indirect move
	movb	100,x,0x1000	; a: only the 5-bit offset
	movw	#1,-17,y	; a: only the 5-bit offset
	movb	0x1000,-16,pc	; a: -16 corrected by 2 is no 5-bit offset
	psh	q		; a: no register
	tfr	a,q		; a: no register
	sex	d,x		; a: sex widens A, B or CC
	sex	a,b		; a: sex widens A, B or CC
	tbl	[2,x]		; a: no indirect form
	etbl	16,x		; r: the offset is -16..15
	tbl	ext,x		; r: a relocatable offset
	bset	[d,x],#1	; a: no indirect form
	brclr	[2,x],#1,.	; a: no indirect form
	andcc	5		; a: immediate only
	trap	[d,x]		; a: immediate only
	.setdp	0x100		; b: page 0 only
	.setdp	0,nosuch	; u: no such area
	.globl	ext
