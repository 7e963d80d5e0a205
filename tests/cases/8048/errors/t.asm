; Bad lines: each gives its letter and message; bytes after ';' (-- for none) by hand.
	.area	CODE (ABS)
	.org	0x0100
; add addc xrl anl orl
	add	a,@a		; --
	add	p1,#1		; --
	xrl	a,bus		; --
	anl	p1,a		; --
	orl	bus		; --
	orl	p4,#1		; --
	anl	a,#1,r0		; 53 01
	add	r3,r4		; 6B
	addc	@r1 nop		; 71
	add	a		; --
; anld orld
	anld	p1,a		; --
	orld	a,p4		; --
	anld	p4,r0		; --
; xch xchd inc dec clr cpl, the accumulator rows
	xch	a,#1		; --
	xchd	a,r0		; --
	inc	c		; --
	dec	@r0		; --
	clr	5		; --
	cpl	r0		; --
	rr	r0		; --
	swap	#1		; --
; mov
	mov	a,p1		; --
	mov	r0,r1		; --
	mov	r0,@r1		; --
	mov	@r0,r1		; --
	mov	@r1,psw		; --
	mov	#7,a		; --
	mov	psw,r0		; --
	mov	t,#1		; --
	mov	c,a		; --
; movd movp movp3 movx
	movd	a,p1		; --
	movd	a,r0		; --
	movd	p4,r0		; --
	movd	p1,a		; --
	movp	a,r0		; --
	movp3	a,@r0		; --
	movx	a,r0		; --
	movx	@r0,r1		; --
	movx	r0,a		; --
; jmpp djnz
	jmpp	@r0		; --
	jmpp	0x100		; --
	djnz	@r0,0x100	; --
	djnz	a,0x100		; --
; dis en in ins out outl
	en	c		; --
	dis	t		; --
	in	a,p4		; --
	in	bus		; --
	ins	a,p1		; --
	out	bus,r0		; --
	out	p1,a		; --
	outl	p1,r1		; --
	outl	p4,a		; --
	outl	dbb,a		; --
; ent0 strt stop sel
	ent0	cnt		; --
	strt	tcnt		; --
	stop	t		; --
	sel	r0		; --
	sel	0x12		; --
	sel	#0x12		; --
