; Each row that some processor lacks, under every processor: its bytes (by hand from the
; opcode table) where the processor has it, else its refusal (-- : nothing written).
	.area	CODE (ABS)
	.org	0x0100
	.8048
	anl	bus,#1		; 98 01
	orl	p1,#1		; 89 01
	inc	@r0		; 10
	dec	r1		; C9
	clr	f0		; 85
	cpl	f1		; B5
	rad			; --
	mov	a,psw		; C7
	mov	psw,a		; D7
	mov	psw		; C7
	movd	p4,a		; 3C
	movp3	a,@a		; E3
	movx	a,@r1		; 81
	jb3	0x102		; 72 02
	jf0	0x102		; B6 02
	jf1	0x102		; 76 02
	jni	0x102		; 86 02
	jnibf	0x102		; --
	jnt0	0x102		; 26 02
	jnt1	0x102		; 46 02
	jobf	0x102		; 86 02
	jt0	0x102		; 36 02
	jt1	0x102		; 56 02
	nop			; 00
	retr			; 93
	dis	i		; 15
	en	tcnti		; 25
	in	a,dbb		; --
	ins	a,bus		; 08
	out	dbb,a		; --
	outl	bus,a		; 02
	ent0	clk		; 75
	sel	an1		; --
	sel	rb0		; C5
	sel	mb1		; F5
	.8041
	anl	bus,#1		; --
	orl	p1,#1		; 89 01
	inc	@r0		; 10
	dec	r1		; C9
	clr	f0		; 85
	cpl	f1		; B5
	rad			; --
	mov	a,psw		; C7
	mov	psw,a		; D7
	mov	psw		; C7
	movd	p4,a		; 3C
	movp3	a,@a		; E3
	movx	a,@r1		; --
	jb3	0x102		; 72 02
	jf0	0x102		; B6 02
	jf1	0x102		; 76 02
	jni	0x102		; --
	jnibf	0x102		; D6 02
	jnt0	0x102		; 26 02
	jnt1	0x102		; 46 02
	jobf	0x102		; 86 02
	jt0	0x102		; 36 02
	jt1	0x102		; 56 02
	nop			; 00
	retr			; 93
	dis	i		; 15
	en	tcnti		; 25
	in	a,dbb		; 22
	ins	a,bus		; --
	out	dbb,a		; 02
	outl	bus,a		; --
	ent0	clk		; --
	sel	an1		; --
	sel	rb0		; C5
	sel	mb1		; --
	.8022
	anl	bus,#1		; --
	orl	p1,#1		; --
	inc	@r0		; --
	dec	r1		; --
	clr	f0		; --
	cpl	f1		; --
	rad			; 80
	mov	a,psw		; --
	mov	psw,a		; --
	mov	psw		; --
	movd	p4,a		; --
	movp3	a,@a		; --
	movx	a,@r1		; --
	jb3	0x102		; --
	jf0	0x102		; --
	jf1	0x102		; --
	jni	0x102		; --
	jnibf	0x102		; --
	jnt0	0x102		; --
	jnt1	0x102		; --
	jobf	0x102		; --
	jt0	0x102		; --
	jt1	0x102		; 56 02
	nop			; --
	retr			; --
	dis	i		; --
	en	tcnti		; --
	in	a,dbb		; --
	ins	a,bus		; --
	out	dbb,a		; --
	outl	bus,a		; --
	ent0	clk		; --
	sel	an1		; 95
	sel	rb0		; --
	sel	mb1		; --
	.8021
	anl	bus,#1		; --
	orl	p1,#1		; --
	inc	@r0		; --
	dec	r1		; --
	clr	f0		; --
	cpl	f1		; --
	rad			; --
	mov	a,psw		; --
	mov	psw,a		; --
	mov	psw		; --
	movd	p4,a		; 3C
	movp3	a,@a		; --
	movx	a,@r1		; --
	jb3	0x102		; --
	jf0	0x102		; --
	jf1	0x102		; --
	jni	0x102		; --
	jnibf	0x102		; --
	jnt0	0x102		; --
	jnt1	0x102		; --
	jobf	0x102		; --
	jt0	0x102		; --
	jt1	0x102		; 56 02
	nop			; 00
	retr			; --
	dis	i		; --
	en	tcnti		; --
	in	a,dbb		; --
	ins	a,bus		; --
	out	dbb,a		; --
	outl	bus,a		; --
	ent0	clk		; --
	sel	an1		; --
	sel	rb0		; --
	sel	mb1		; --
; A refusal is the line's only error: the undefined names are never read
	.8022
	orl	p2,#nosuch	; --
	movx	a,@nosuch	; --
