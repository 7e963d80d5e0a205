; Bad lines: each gives its letter and message; bytes after ';' (-- for none) by hand.
	.area	CODE (ABS)
	.org	0x0100
; Operand reader
	mov	a,@foo		; --
	movc	a,@a+r0		; --
	jmp	@a+pc		; 73
	movc	a,@a		; --
	mov	a,*0x100	; E5 00
	orl	c,*/0x1FF	; A0 FF
	mov	a,*-1		; E5 FF
	setb	Acc.7		; D2 00
; Direct and bit addresses above 255
	mov	a,0x100		; E5 00
	mov	a,-1		; E5 FF
	setb	0x100		; D2 00
; Instructions
	rr	b		; 03
	swap	r0		; C4
	dec	dptr		; --
	inc	@r2		; --
	inc	c		; --
	add	r0,#1		; 24 01
	subb	a,c		; --
	xrl	c,0x20		; 92 20
	xrl	c,/0x21		; C0 21
	orl	c,a		; --
	anl	0x30,r0		; --
	xch	r0,a		; --
	xch	a,#1		; --
	mov	c,#1		; A2 01
	mov	c,/0x22		; A2 22
	mov	dptr,0x1234	; 90 12 34
	mov	a,a		; --
	mov	r0,r1		; --
	mov	@r0,@r1		; --
	mov	#1,a		; --
	jb	#1,.		; 20 01 FD
	clr	@r0		; --
	cjne	a,@r0,.		; FF
	cjne	r0,5,.		; B8 05 FD
	cjne	@r1,0x30,.	; B7 30 FD
	djnz	a,.		; FF
	movc	a,@dptr		; --
	movc	r0,@a+dptr	; --
	movx	a,0x30		; --
	movx	@dptr,r0	; --
	movx	r0,a		; --
	mul	a		; A4
	setb	a		; --
	push	#1		; --
	pop	@r0		; --
	xchd	r0,@r1		; --
	xchd	a,r0		; --
	dptr			; --
	mov	a		; --
	cjne	a,#1		; --
	.3byte	1		; --
	.24bit			; --
; A refused statement takes the rest of the line with it
	inc	@r2 nop		; --
	jmp	@a dptr		; 73
; AJMP/ACALL: an absolute target outside the block of the next instruction
	ajmp	0x0800		; 01 00
	acall	0x1234		; 51 34
	.org	0x07FE
	ajmp	0x07FF		; E1 FF
; Relative branches one step past each end of the range
	.org	0x1000
bk0:	.ds	127
	sjmp	bk0		; 80 7F
	sjmp	fw0		; 80 80
	.ds	128
fw0:
bk1:	.ds	126
	jb	0x20,bk1	; 20 20 7F
	jb	0x20,fw1	; 20 20 80
	.ds	128
fw1:
bk2:	.ds	126
	cjne	a,#1,bk2	; B4 01 7F
	cjne	a,#1,fw2	; B4 01 80
	.ds	128
fw2:
bk3:	.ds	127
	djnz	r0,bk3		; D8 7F
	djnz	r0,fw3		; D8 80
	.ds	128
fw3:
