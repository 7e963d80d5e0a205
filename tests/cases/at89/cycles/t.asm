; Cycle counts in clocks of the AT89LP single-cycle core, a conditional branch counted as
; taken: the instruction execution times of the AT89LP data sheets.
	.area	CODE (ABS)
	.org	0x0000
	add	a,r0
	add	a,r1
	add	a,r2
	add	a,r3
	add	a,r4
	add	a,r5
	add	a,r6
	add	a,r7
	add	a,0x30
	add	a,0xD0
	add	a,@r0
	add	a,@r1
	add	a,#0x55
	addc	a,r0
	addc	a,r1
	addc	a,r2
	addc	a,r3
	addc	a,r4
	addc	a,r5
	addc	a,r6
	addc	a,r7
	addc	a,0x30
	addc	a,0xD0
	addc	a,@r0
	addc	a,@r1
	addc	a,#0x55
	subb	a,r0
	subb	a,r1
	subb	a,r2
	subb	a,r3
	subb	a,r4
	subb	a,r5
	subb	a,r6
	subb	a,r7
	subb	a,0x30
	subb	a,0xD0
	subb	a,@r0
	subb	a,@r1
	subb	a,#0x55
	inc	a
	inc	r0
	inc	r1
	inc	r2
	inc	r3
	inc	r4
	inc	r5
	inc	r6
	inc	r7
	inc	0x40
	inc	0x81
	inc	@r0
	inc	@r1
	dec	a
	dec	r0
	dec	r1
	dec	r2
	dec	r3
	dec	r4
	dec	r5
	dec	r6
	dec	r7
	dec	0x40
	dec	0x81
	dec	@r0
	dec	@r1
	inc	dptr
	mul	ab
	div	ab
	da	a
	anl	a,r0
	anl	a,r1
	anl	a,r2
	anl	a,r3
	anl	a,r4
	anl	a,r5
	anl	a,r6
	anl	a,r7
	anl	a,0x31
	anl	a,@r0
	anl	a,@r1
	anl	a,#0xAA
	anl	0x32,a
	anl	0x90,a
	anl	0x33,#0x0F
	anl	0xA0,#0xF0
	orl	a,r0
	orl	a,r1
	orl	a,r2
	orl	a,r3
	orl	a,r4
	orl	a,r5
	orl	a,r6
	orl	a,r7
	orl	a,0x31
	orl	a,@r0
	orl	a,@r1
	orl	a,#0xAA
	orl	0x32,a
	orl	0x90,a
	orl	0x33,#0x0F
	orl	0xA0,#0xF0
	xrl	a,r0
	xrl	a,r1
	xrl	a,r2
	xrl	a,r3
	xrl	a,r4
	xrl	a,r5
	xrl	a,r6
	xrl	a,r7
	xrl	a,0x31
	xrl	a,@r0
	xrl	a,@r1
	xrl	a,#0xAA
	xrl	0x32,a
	xrl	0x90,a
	xrl	0x33,#0x0F
	xrl	0xA0,#0xF0
	clr	a
	cpl	a
	rl	a
	rlc	a
	rr	a
	rrc	a
	swap	a
	mov	a,r0
	mov	a,r1
	mov	a,r2
	mov	a,r3
	mov	a,r4
	mov	a,r5
	mov	a,r6
	mov	a,r7
	mov	a,0x34
	mov	a,0x99
	mov	a,@r0
	mov	a,@r1
	mov	a,#0x12
	mov	r0,a
	mov	r1,a
	mov	r2,a
	mov	r3,a
	mov	r4,a
	mov	r5,a
	mov	r6,a
	mov	r7,a
	mov	r0,0x40
	mov	r1,0x41
	mov	r2,0x42
	mov	r3,0x43
	mov	r4,0x44
	mov	r5,0x45
	mov	r6,0x46
	mov	r7,0x47
	mov	r0,#0x01
	mov	r1,#0x11
	mov	r2,#0x21
	mov	r3,#0x31
	mov	r4,#0x41
	mov	r5,#0x51
	mov	r6,#0x61
	mov	r7,#0x71
	mov	0x35,a
	mov	0x80,a
	mov	0x50,r0
	mov	0x51,r1
	mov	0x52,r2
	mov	0x53,r3
	mov	0x54,r4
	mov	0x55,r5
	mov	0x56,r6
	mov	0x57,r7
	mov	0x30,0x31
	mov	0xF0,0xE0
	mov	0x36,@r0
	mov	0x36,@r1
	mov	0x37,#0x38
	mov	0x82,#0x99
	mov	@r0,a
	mov	@r1,a
	mov	@r0,0x39
	mov	@r1,0x39
	mov	@r0,#0x3A
	mov	@r1,#0x3A
	mov	dptr,#0x1234
	mov	dptr,#0xFFFF
	movc	a,@a+dptr
	movc	a,@a+pc
	movx	a,@r0
	movx	a,@r1
	movx	a,@dptr
	movx	@r0,a
	movx	@r1,a
	movx	@dptr,a
	push	0xE0
	push	0x00
	push	0x83
	pop	0xD0
	pop	0xFF
	xch	a,r0
	xch	a,r1
	xch	a,r2
	xch	a,r3
	xch	a,r4
	xch	a,r5
	xch	a,r6
	xch	a,r7
	xch	a,0x3B
	xch	a,@r0
	xch	a,@r1
	xchd	a,@r0
	xchd	a,@r1
	clr	c
	clr	0x00
	clr	0x90
	setb	c
	setb	0x7F
	setb	0xE7
	cpl	c
	cpl	0xFF
	cpl	0xAF
	anl	c,0x20
	anl	c,/0x21
	orl	c,0xD2
	orl	c,/0x22
	mov	c,0x23
	mov	c,0xB7
	mov	0x24,c
	mov	0xD5,c
	ret
	reti
	nop
	ljmp	0x1234
	lcall	0xFFFF
	ljmp	0x0000
	jmp	@a+dptr
	sjmp	.
	jc	.
	jnc	.
	jz	.
	jnz	.
	jb	0x25,.
	jnb	0x91,.
	jbc	0x7F,.
	cjne	a,0x3C,.
	cjne	a,#0x3D,.
	cjne	r0,#0x60,.
	cjne	r1,#0x61,.
	cjne	r2,#0x62,.
	cjne	r3,#0x63,.
	cjne	r4,#0x64,.
	cjne	r5,#0x65,.
	cjne	r6,#0x66,.
	cjne	r7,#0x67,.
	cjne	@r0,#0x3E,.
	cjne	@r1,#0x3E,.
	djnz	r0,.
	djnz	r1,.
	djnz	r2,.
	djnz	r3,.
	djnz	r4,.
	djnz	r5,.
	djnz	r6,.
	djnz	r7,.
	djnz	0x3F,.
	ajmp	0x000
	acall	0x0FF
	ajmp	0x111
	acall	0x1EE
	ajmp	0x222
	acall	0x2DD
	ajmp	0x333
	acall	0x3CC
	ajmp	0x444
	acall	0x4BB
	ajmp	0x555
	acall	0x5AA
	ajmp	0x666
	acall	0x699
	ajmp	0x777
	acall	0x788
	.org	0x07FE
	ajmp	0x0812
	acall	0x0FFF
	ajmp	blk1
blk1:	acall	blk1
	.org	0x1000
bk0:	.ds	126
	sjmp	bk0
	sjmp	fw0
	.ds	127
fw0:
bk1:	.ds	126
	jc	bk1
	jc	fw1
	.ds	127
fw1:
bk2:	.ds	126
	jnc	bk2
	jnc	fw2
	.ds	127
fw2:
bk3:	.ds	126
	jz	bk3
	jz	fw3
	.ds	127
fw3:
bk4:	.ds	126
	jnz	bk4
	jnz	fw4
	.ds	127
fw4:
bk5:	.ds	125
	jb	0x20,bk5
	jb	0x20,fw5
	.ds	127
fw5:
bk6:	.ds	125
	jnb	0xE0,bk6
	jnb	0xE0,fw6
	.ds	127
fw6:
bk7:	.ds	125
	jbc	0x97,bk7
	jbc	0x97,fw7
	.ds	127
fw7:
bk8:	.ds	125
	cjne	a,0x40,bk8
	cjne	a,0x40,fw8
	.ds	127
fw8:
bk9:	.ds	125
	cjne	a,#0x41,bk9
	cjne	a,#0x41,fw9
	.ds	127
fw9:
bk10:	.ds	125
	cjne	r5,#0x42,bk10
	cjne	r5,#0x42,fw10
	.ds	127
fw10:
bk11:	.ds	125
	cjne	@r1,#0x43,bk11
	cjne	@r1,#0x43,fw11
	.ds	127
fw11:
bk12:	.ds	126
	djnz	r3,bk12
	djnz	r3,fw12
	.ds	127
fw12:
bk13:	.ds	125
	djnz	0x44,bk13
	djnz	0x44,fw13
	.ds	127
fw13:
	sjmp	.-126
	sjmp	.+129
	jb	0x20,.-125
	jb	0x20,.+130
	djnz	r3,.-126
	djnz	r3,.+129
	djnz	0x44,.-125
	djnz	0x44,.+130
	MOV	A,R7
	MOV	R0,A
	Mov	A,@R1
	MOVC	A,@A+PC
	MOVC	A,@A+DPTR
	JMP	@A+DPTR
	MOVX	@DPTR,A
	INC	DPTR
	MUL	AB
	DIV	AB
	CPL	C
	ORL	C,/0x20
	XCH	A,R2
	PUSH	0xE0
	SETB	0xE7
	mOv	dPtR,#0x55AA
; The A5-prefixed instructions: the count of the byte after the prefix
	.lp3240
	break
	asr	m
	lsl	m
	jmp	@a+pc
	mov	/dptr,#0x1234
	movc	a,@a+/dptr
	inc	/dptr
	mac	ab
	cjne	a,@r0,.
	cjne	a,@r1,.
	movx	a,@/dptr
	clr	m
	movx	@/dptr,a
; Refused forms that still write their bytes keep the count; no count for a line without code
	.lp51
	mac	ab
	dec	dptr
	cpl	m
	.regbnk	1
	mov	r1,r2
	mov	a,a
	inc	c
	cjne	c,#1,.
	djnz	@r0,.
	.byte	0x00
	.word	0x1234
	mov	a,0xE0 nop
