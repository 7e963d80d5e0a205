; Bad lines: each gives its letter and message; bytes after ';' (-- for none) by hand.
	.area	CODE (ABS)
	.org	0x0100
; Before any processor selection every A5-prefixed form is refused with its letter, and written
	break			; A5 00
	asr	m		; A5 03
	lsl	m		; A5 23
	mac	ab		; A5 A4
	clr	m		; A5 E4
	jmp	@a+pc		; A5 73
	cjne	a,@r0,.	; A5 B6 FD
	inc	/dptr		; A5 A3
	mov	/dptr,#1	; A5 90 00 01
	movx	a,@/dptr	; A5 E0
	movx	@/dptr,a	; A5 F0
	movc	a,@a+/dptr	; A5 93
; The hints of the /DPTR forms of MOV give the feature's refusal first
	mov	a,@/dptr	; --
	mov	a,@a+/dptr	; --
	.lp3240
; Operand reader
	mov	a,@a		; --
	movc	a,@a+r0	; --
	movc	a,@a+foo	; --
	movc	a,@a+/pc	; --
	movx	a,@/r0	; --
	movx	a,@r2		; --
	movx	a,@foo	; --
	movx	@r7,a		; --
	mov	a,*0x100	; E5 00
	orl	c,*/0x1FF	; A0 FF
	mov	a,*-1		; E5 FF
; Direct and bit addresses above 255
	mov	a,0x100		; E5 00
	setb	0x100		; D2 00
; Instructions
	rr	0xF0		; --
	swap	r0		; --
	dec	dptr		; A3
	dec	/dptr		; A5 A3
	inc	c		; --
	inc	#1		; --
	add	r0,#1		; 24 01
	subb	a,c		; --
	xch	r0,a		; C5 E0
	xch	a,#1		; --
	xrl	c,0x20		; 92 20
	xrl	c,/0x21		; C0 21
	orl	c,a		; --
	anl	0x30,r0		; --
	orl	r1,0x30		; --
	orl	@r0,a		; --
	mov	c,#1		; A2 01
	mov	dptr,0x1234	; 90 12 34
	mov	/dptr,r0	; A5 90 00 00
	mov	a,a		; --
	mov	0xE0,a		; --
	mov	a,@dptr	; --
	mov	a,@/dptr	; --
	mov	a,@a+pc	; --
	mov	a,@a+dptr	; --
	mov	a,@a+/dptr	; --
	mov	@dptr,a		; --
	mov	@/dptr,a	; --
	mov	@r0,@r1		; --
	mov	#1,a		; --
	mov	r0,c		; --
	mov	0x30,/0x20	; --
	jb	#1,.		; 20 01 FD
	clr	@r0		; --
	cpl	m		; A5 E4
	cjne	a,@dptr,.	; FF
	cjne	r0,5,.		; B8 05 FD
	cjne	@r1,0x30,.	; B7 30 FD
	cjne	c,#1,.		; FF
	djnz	@r0,.		; FF
	jmp	@dptr		; --
	jmp	0x1234		; --
	movc	r0,@a+dptr	; --
	movc	a,@dptr	; --
	movx	a,0x30		; --
	movx	@dptr,r0	; F0
	movx	@r1,#1		; F3
	movx	@/dptr,r0	; A5 F0
	movx	r0,a		; --
	mul	a		; A4
	div	r0		; 84
	setb	a		; --
	setb	m		; --
	push	#1		; --
	pop	@r0		; --
	xchd	r0,@r1		; --
	xchd	a,r0		; --
	asr	a		; A5 03
	lsl	0x30		; A5 23
	mac	a		; A5 A4
	mov	a		; --
	cjne	a,#1		; --
	.3byte	1		; --
	.16bit			; --
; Register banks: a number above 3, taken unsigned, leaves bank 0
	.regbnk	2
	.regbnk	4
	mov	r1,r2		; A9 02
	.regbnk	-1
	mov	r1,r2		; A9 02
; A refused statement takes the rest of the line with it
	inc	c nop		; --
	movx	a,@foo nop	; --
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
	cjne	a,@r1,bk2	; A5 B7 7F
	cjne	a,@r1,fw2	; A5 B7 80
	.ds	128
fw2:
bk3:	.ds	127
	djnz	r0,bk3		; D8 7F
	djnz	r0,fw3		; D8 80
	.ds	128
fw3:
