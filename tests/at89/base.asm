; Expected bytes: as31 2.3.1 (the MCS-51 oracle), each line cross-checked with d52.
; The whole 8051 instruction set as qvat89 assembles it before any processor selection: every
; form of all 255 opcodes (A5 is the AT89LP prefix); no register symbols are predefined.
	.area	CODE (ABS)
	.org	0x0000
; Every form of every instruction, all 255 opcodes (A5 is none)
	add	a,r0		; 28
	add	a,r1		; 29
	add	a,r2		; 2A
	add	a,r3		; 2B
	add	a,r4		; 2C
	add	a,r5		; 2D
	add	a,r6		; 2E
	add	a,r7		; 2F
	add	a,0x30		; 25 30
	add	a,0xD0		; 25 D0
	add	a,@r0		; 26
	add	a,@r1		; 27
	add	a,#0x55		; 24 55
	addc	a,r0		; 38
	addc	a,r1		; 39
	addc	a,r2		; 3A
	addc	a,r3		; 3B
	addc	a,r4		; 3C
	addc	a,r5		; 3D
	addc	a,r6		; 3E
	addc	a,r7		; 3F
	addc	a,0x30		; 35 30
	addc	a,0xD0		; 35 D0
	addc	a,@r0		; 36
	addc	a,@r1		; 37
	addc	a,#0x55		; 34 55
	subb	a,r0		; 98
	subb	a,r1		; 99
	subb	a,r2		; 9A
	subb	a,r3		; 9B
	subb	a,r4		; 9C
	subb	a,r5		; 9D
	subb	a,r6		; 9E
	subb	a,r7		; 9F
	subb	a,0x30		; 95 30
	subb	a,0xD0		; 95 D0
	subb	a,@r0		; 96
	subb	a,@r1		; 97
	subb	a,#0x55		; 94 55
	inc	a		; 04
	inc	r0		; 08
	inc	r1		; 09
	inc	r2		; 0A
	inc	r3		; 0B
	inc	r4		; 0C
	inc	r5		; 0D
	inc	r6		; 0E
	inc	r7		; 0F
	inc	0x40		; 05 40
	inc	0x81		; 05 81
	inc	@r0		; 06
	inc	@r1		; 07
	dec	a		; 14
	dec	r0		; 18
	dec	r1		; 19
	dec	r2		; 1A
	dec	r3		; 1B
	dec	r4		; 1C
	dec	r5		; 1D
	dec	r6		; 1E
	dec	r7		; 1F
	dec	0x40		; 15 40
	dec	0x81		; 15 81
	dec	@r0		; 16
	dec	@r1		; 17
	inc	dptr		; A3
	mul	ab		; A4
	div	ab		; 84
	da	a		; D4
	anl	a,r0		; 58
	anl	a,r1		; 59
	anl	a,r2		; 5A
	anl	a,r3		; 5B
	anl	a,r4		; 5C
	anl	a,r5		; 5D
	anl	a,r6		; 5E
	anl	a,r7		; 5F
	anl	a,0x31		; 55 31
	anl	a,@r0		; 56
	anl	a,@r1		; 57
	anl	a,#0xAA		; 54 AA
	anl	0x32,a		; 52 32
	anl	0x90,a		; 52 90
	anl	0x33,#0x0F	; 53 33 0F
	anl	0xA0,#0xF0	; 53 A0 F0
	orl	a,r0		; 48
	orl	a,r1		; 49
	orl	a,r2		; 4A
	orl	a,r3		; 4B
	orl	a,r4		; 4C
	orl	a,r5		; 4D
	orl	a,r6		; 4E
	orl	a,r7		; 4F
	orl	a,0x31		; 45 31
	orl	a,@r0		; 46
	orl	a,@r1		; 47
	orl	a,#0xAA		; 44 AA
	orl	0x32,a		; 42 32
	orl	0x90,a		; 42 90
	orl	0x33,#0x0F	; 43 33 0F
	orl	0xA0,#0xF0	; 43 A0 F0
	xrl	a,r0		; 68
	xrl	a,r1		; 69
	xrl	a,r2		; 6A
	xrl	a,r3		; 6B
	xrl	a,r4		; 6C
	xrl	a,r5		; 6D
	xrl	a,r6		; 6E
	xrl	a,r7		; 6F
	xrl	a,0x31		; 65 31
	xrl	a,@r0		; 66
	xrl	a,@r1		; 67
	xrl	a,#0xAA		; 64 AA
	xrl	0x32,a		; 62 32
	xrl	0x90,a		; 62 90
	xrl	0x33,#0x0F	; 63 33 0F
	xrl	0xA0,#0xF0	; 63 A0 F0
	clr	a		; E4
	cpl	a		; F4
	rl	a		; 23
	rlc	a		; 33
	rr	a		; 03
	rrc	a		; 13
	swap	a		; C4
	mov	a,r0		; E8
	mov	a,r1		; E9
	mov	a,r2		; EA
	mov	a,r3		; EB
	mov	a,r4		; EC
	mov	a,r5		; ED
	mov	a,r6		; EE
	mov	a,r7		; EF
	mov	a,0x34		; E5 34
	mov	a,0x99		; E5 99
	mov	a,@r0		; E6
	mov	a,@r1		; E7
	mov	a,#0x12		; 74 12
	mov	r0,a		; F8
	mov	r1,a		; F9
	mov	r2,a		; FA
	mov	r3,a		; FB
	mov	r4,a		; FC
	mov	r5,a		; FD
	mov	r6,a		; FE
	mov	r7,a		; FF
	mov	r0,0x40		; A8 40
	mov	r1,0x41		; A9 41
	mov	r2,0x42		; AA 42
	mov	r3,0x43		; AB 43
	mov	r4,0x44		; AC 44
	mov	r5,0x45		; AD 45
	mov	r6,0x46		; AE 46
	mov	r7,0x47		; AF 47
	mov	r0,#0x01	; 78 01
	mov	r1,#0x11	; 79 11
	mov	r2,#0x21	; 7A 21
	mov	r3,#0x31	; 7B 31
	mov	r4,#0x41	; 7C 41
	mov	r5,#0x51	; 7D 51
	mov	r6,#0x61	; 7E 61
	mov	r7,#0x71	; 7F 71
	mov	0x35,a		; F5 35
	mov	0x80,a		; F5 80
	mov	0x50,r0		; 88 50
	mov	0x51,r1		; 89 51
	mov	0x52,r2		; 8A 52
	mov	0x53,r3		; 8B 53
	mov	0x54,r4		; 8C 54
	mov	0x55,r5		; 8D 55
	mov	0x56,r6		; 8E 56
	mov	0x57,r7		; 8F 57
	mov	0x30,0x31	; 85 31 30
	mov	0xF0,0xE0	; 85 E0 F0
	mov	0x36,@r0	; 86 36
	mov	0x36,@r1	; 87 36
	mov	0x37,#0x38	; 75 37 38
	mov	0x82,#0x99	; 75 82 99
	mov	@r0,a		; F6
	mov	@r1,a		; F7
	mov	@r0,0x39	; A6 39
	mov	@r1,0x39	; A7 39
	mov	@r0,#0x3A	; 76 3A
	mov	@r1,#0x3A	; 77 3A
	mov	dptr,#0x1234	; 90 12 34
	mov	dptr,#0xFFFF	; 90 FF FF
	movc	a,@a+dptr	; 93
	movc	a,@a+pc		; 83
	movx	a,@r0		; E2
	movx	a,@r1		; E3
	movx	a,@dptr		; E0
	movx	@r0,a		; F2
	movx	@r1,a		; F3
	movx	@dptr,a		; F0
	push	0xE0		; C0 E0
	push	0x00		; C0 00
	push	0x83		; C0 83
	pop	0xD0		; D0 D0
	pop	0xFF		; D0 FF
	xch	a,r0		; C8
	xch	a,r1		; C9
	xch	a,r2		; CA
	xch	a,r3		; CB
	xch	a,r4		; CC
	xch	a,r5		; CD
	xch	a,r6		; CE
	xch	a,r7		; CF
	xch	a,0x3B		; C5 3B
	xch	a,@r0		; C6
	xch	a,@r1		; C7
	xchd	a,@r0		; D6
	xchd	a,@r1		; D7
	clr	c		; C3
	clr	0x00		; C2 00
	clr	0x90		; C2 90
	setb	c		; D3
	setb	0x7F		; D2 7F
	setb	0xE7		; D2 E7
	cpl	c		; B3
	cpl	0xFF		; B2 FF
	cpl	0xAF		; B2 AF
	anl	c,0x20		; 82 20
	anl	c,/0x21		; B0 21
	orl	c,0xD2		; 72 D2
	orl	c,/0x22		; A0 22
	mov	c,0x23		; A2 23
	mov	c,0xB7		; A2 B7
	mov	0x24,c		; 92 24
	mov	0xD5,c		; 92 D5
	ret			; 22
	reti			; 32
	nop			; 00
	ljmp	0x1234		; 02 12 34
	lcall	0xFFFF		; 12 FF FF
	ljmp	0x0000		; 02 00 00
	jmp	@a+dptr		; 73
	sjmp	.		; 80 FE
	jc	.		; 40 FE
	jnc	.		; 50 FE
	jz	.		; 60 FE
	jnz	.		; 70 FE
	jb	0x25,.		; 20 25 FD
	jnb	0x91,.		; 30 91 FD
	jbc	0x7F,.		; 10 7F FD
	cjne	a,0x3C,.	; B5 3C FD
	cjne	a,#0x3D,.	; B4 3D FD
	cjne	r0,#0x60,.	; B8 60 FD
	cjne	r1,#0x61,.	; B9 61 FD
	cjne	r2,#0x62,.	; BA 62 FD
	cjne	r3,#0x63,.	; BB 63 FD
	cjne	r4,#0x64,.	; BC 64 FD
	cjne	r5,#0x65,.	; BD 65 FD
	cjne	r6,#0x66,.	; BE 66 FD
	cjne	r7,#0x67,.	; BF 67 FD
	cjne	@r0,#0x3E,.	; B6 3E FD
	cjne	@r1,#0x3E,.	; B7 3E FD
	djnz	r0,.		; D8 FE
	djnz	r1,.		; D9 FE
	djnz	r2,.		; DA FE
	djnz	r3,.		; DB FE
	djnz	r4,.		; DC FE
	djnz	r5,.		; DD FE
	djnz	r6,.		; DE FE
	djnz	r7,.		; DF FE
	djnz	0x3F,.		; D5 3F FD
	ajmp	0x000		; 01 00
	acall	0x0FF		; 11 FF
	ajmp	0x111		; 21 11
	acall	0x1EE		; 31 EE
	ajmp	0x222		; 41 22
	acall	0x2DD		; 51 DD
	ajmp	0x333		; 61 33
	acall	0x3CC		; 71 CC
	ajmp	0x444		; 81 44
	acall	0x4BB		; 91 BB
	ajmp	0x555		; A1 55
	acall	0x5AA		; B1 AA
	ajmp	0x666		; C1 66
	acall	0x699		; D1 99
	ajmp	0x777		; E1 77
	acall	0x788		; F1 88
; AJMP/ACALL from the last word of a block reach the next block
	.org	0x07FE
	ajmp	0x0812		; 01 12
	acall	0x0FFF		; F1 FF
	ajmp	blk1		; 01 04
blk1:	acall	blk1		; 11 04
; Relative branches at both ends of their range, backward and forward
	.org	0x1000
bk0:	.ds	126
	sjmp	bk0		; 80 80
	sjmp	fw0		; 80 7F
	.ds	127
fw0:
bk1:	.ds	126
	jc	bk1		; 40 80
	jc	fw1		; 40 7F
	.ds	127
fw1:
bk2:	.ds	126
	jnc	bk2		; 50 80
	jnc	fw2		; 50 7F
	.ds	127
fw2:
bk3:	.ds	126
	jz	bk3		; 60 80
	jz	fw3		; 60 7F
	.ds	127
fw3:
bk4:	.ds	126
	jnz	bk4		; 70 80
	jnz	fw4		; 70 7F
	.ds	127
fw4:
bk5:	.ds	125
	jb	0x20,bk5	; 20 20 80
	jb	0x20,fw5	; 20 20 7F
	.ds	127
fw5:
bk6:	.ds	125
	jnb	0xE0,bk6	; 30 E0 80
	jnb	0xE0,fw6	; 30 E0 7F
	.ds	127
fw6:
bk7:	.ds	125
	jbc	0x97,bk7	; 10 97 80
	jbc	0x97,fw7	; 10 97 7F
	.ds	127
fw7:
bk8:	.ds	125
	cjne	a,0x40,bk8	; B5 40 80
	cjne	a,0x40,fw8	; B5 40 7F
	.ds	127
fw8:
bk9:	.ds	125
	cjne	a,#0x41,bk9	; B4 41 80
	cjne	a,#0x41,fw9	; B4 41 7F
	.ds	127
fw9:
bk10:	.ds	125
	cjne	r5,#0x42,bk10	; BD 42 80
	cjne	r5,#0x42,fw10	; BD 42 7F
	.ds	127
fw10:
bk11:	.ds	125
	cjne	@r1,#0x43,bk11	; B7 43 80
	cjne	@r1,#0x43,fw11	; B7 43 7F
	.ds	127
fw11:
bk12:	.ds	126
	djnz	r3,bk12		; DB 80
	djnz	r3,fw12		; DB 7F
	.ds	127
fw12:
bk13:	.ds	125
	djnz	0x44,bk13	; D5 44 80
	djnz	0x44,fw13	; D5 44 7F
	.ds	127
fw13:
; The same limits written with the location counter
	sjmp	.-126		; 80 80
	sjmp	.+129		; 80 7F
	jb	0x20,.-125	; 20 20 80
	jb	0x20,.+130	; 20 20 7F
	djnz	r3,.-126	; DB 80
	djnz	r3,.+129	; DB 7F
	djnz	0x44,.-125	; D5 44 80
	djnz	0x44,.+130	; D5 44 7F
; Mnemonics and register names in capitals
	MOV	A,R7		; EF
	MOV	R0,A		; F8
	Mov	A,@R1		; E7
	MOVC	A,@A+PC		; 83
	MOVC	A,@A+DPTR	; 93
	JMP	@A+DPTR		; 73
	MOVX	@DPTR,A		; F0
	INC	DPTR		; A3
	MUL	AB		; A4
	DIV	AB		; 84
	CPL	C		; B3
	ORL	C,/0x20		; A0 20
	XCH	A,R2		; CA
	PUSH	0xE0		; C0 E0
	SETB	0xE7		; D2 E7
	mOv	dPtR,#0x55AA	; 90 55 AA
