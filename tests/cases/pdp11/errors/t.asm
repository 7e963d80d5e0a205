; Every error text of the PDP-11 encoder, one line each.
back:	mov	r0 r1
	jsr	(r5),x
	mul	r1,(r2)
	stf	ac4,(r1)
	ldf	(r1),ac5
	ldf	r6,ac0
	movf	(r1),(r2)
	movf	ac4,ac5
	.enabl	(rtyp)
	mov	ac1,r0
	mov	r0,ac1
	mov	(ac1),r0
	rts	ac1
	movf	r1,ac2
	.dsabl	(rtyp)
	rts	(r1)
	br	.+258
	br	.-256
	mark	64
	spl	8
	emt	256
	trap	-1
	sob	(r1),back
	sob	r1,.+4
	sob	r1,.-126
	sob	r1,d
	jsr	r5,r0
	jmp	r1
	inc	#5
	.int32	back
	.byte	0
x:	nop
	.area	_DATA
d:	.word	0
