; Machine cycles of every kind of instruction, by hand from the MCS-48 instruction set summary
; (the number after ';'; none listed for a refused or a bad line, a selection or data).
	.area	CODE (ABS)
	.org	0x0200
	add	a,r1		; 1
	addc	a,@r0		; 1
	xrl	a,#1		; 2
	anl	bus,#1		; 2
	orl	p2,#1		; 2
	anld	p4,a		; 2
	orld	p7,a		; 2
	xch	a,r5		; 1
	xchd	a,@r1		; 1
	inc	a		; 1
	inc	r2		; 1
	inc	@r1		; 1
	dec	a		; 1
	dec	r7		; 1
	clr	c		; 1
	cpl	f0		; 1
	da	a		; 1
	rr	a		; 1
	rlc	a		; 1
	swap	a		; 1
	mov	a,r3		; 1
	mov	a,@r0		; 1
	mov	a,#1		; 2
	mov	a,psw		; 1
	mov	a,t		; 1
	mov	r4,a		; 1
	mov	r4,#1		; 2
	mov	@r1,a		; 1
	mov	@r1,#1		; 2
	mov	psw,a		; 1
	mov	t,a		; 1
	movd	a,p5		; 2
	movd	p6,a		; 2
	movp	a,@a		; 2
	movp3	a,@a		; 2
	movx	a,@r0		; 2
	movx	@r1,a		; 2
	call	0x234		; 2
	jmp	0x234		; 2
	jmpp	@a		; 2
	jb7	0x234		; 2
	jc	0x234		; 2
	jtf	0x234		; 2
	djnz	r6,0x234	; 2
	nop			; 1
	ret			; 2
	retr			; 2
	dis	i		; 1
	en	tcnti		; 1
	in	a,p1		; 2
	ins	a,bus		; 2
	outl	bus,a		; 2
	outl	p2,a		; 2
	ent0	clk		; 1
	strt	cnt		; 1
	strt	t		; 1
	stop	tcnt		; 1
	sel	rb1		; 1
	sel	mb0		; 1
lbl:	.byte	0x23
	movx	a,@r2
	.8041
	in	a,dbb		; 1
	jnibf	0x234		; 2
	jobf	0x234		; 2
	movx	a,@r0
	.8022
	rad			; 2
	sel	an0		; 1
	.8048
