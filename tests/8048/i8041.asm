; Expected bytes: by hand from the MCS-48 user's manual opcode table (UPI-41 rows for the 8041), each line cross-checked with d48 -1 (8041) and mame (i8048).
; The 8041 (.8041): every row in every operand form that it has.
	.8041
	.area	CODE (ABS)
	.org	0x0000
; add addc xrl anl orl: A,Rn  A,@Ri  A,#  and the forms without "A,"; anl orl P1,# P2,#
	add	a,r0		; 68
	add	a,r1		; 69
	add	a,r2		; 6A
	add	a,r3		; 6B
	add	a,r4		; 6C
	add	a,r5		; 6D
	add	a,r6		; 6E
	add	a,r7		; 6F
	add	r3		; 6B
	add	a,@r0		; 60
	add	a,@r1		; 61
	add	@r1		; 61
	add	a,#0x5A		; 03 5A
	add	#0x5A		; 03 5A
	addc	a,r0		; 78
	addc	a,r7		; 7F
	addc	r4		; 7C
	addc	a,@r0		; 70
	addc	a,@r1		; 71
	addc	@r0		; 70
	addc	a,#0x12		; 13 12
	addc	#0x12		; 13 12
	xrl	a,r0		; D8
	xrl	a,r7		; DF
	xrl	r5		; DD
	xrl	a,@r0		; D0
	xrl	a,@r1		; D1
	xrl	@r1		; D1
	xrl	a,#0x34		; D3 34
	xrl	#0x34		; D3 34
	anl	a,r0		; 58
	anl	a,r7		; 5F
	anl	r6		; 5E
	anl	a,@r0		; 50
	anl	a,@r1		; 51
	anl	@r0		; 50
	anl	a,#0x0F		; 53 0F
	anl	#0x0F		; 53 0F
	anl	p1,#0xFE	; 99 FE
	anl	p2,#0x01	; 9A 01
	orl	a,r0		; 48
	orl	a,r7		; 4F
	orl	r1		; 49
	orl	a,@r0		; 40
	orl	a,@r1		; 41
	orl	@r1		; 41
	orl	a,#0xF0		; 43 F0
	orl	#0xF0		; 43 F0
	orl	p1,#0x01	; 89 01
	orl	p2,#0x0F	; 8A 0F
; Immediates at 0, 255, 256 (masked), -1 and -128
	add	a,#0		; 03 00
	add	a,#255		; 03 FF
	add	a,#256		; 03 00
	add	a,#-1		; 03 FF
	mov	a,#-128		; 23 80
	mov	r0,#0xFF	; B8 FF
	mov	@r0,#-1		; B0 FF
; The byte select before the '#'
	mov	a,<#0x1234	; 23 34
	mov	a,>#0x1234	; 23 12
	mov	a,> #0x1234	; 23 12
	mov	a,#>0x1234	; 23 12
; anld orld: Pp,A with p 4 to 7
	anld	p4,a		; 9C
	anld	p5,a		; 9D
	anld	p6,a		; 9E
	anld	p7,a		; 9F
	orld	p4,a		; 8C
	orld	p5,a		; 8D
	orld	p6,a		; 8E
	orld	p7,a		; 8F
; xch xchd
	xch	a,r0		; 28
	xch	a,r1		; 29
	xch	a,r2		; 2A
	xch	a,r3		; 2B
	xch	a,r4		; 2C
	xch	a,r5		; 2D
	xch	a,r6		; 2E
	xch	a,r7		; 2F
	xch	r2		; 2A
	xch	a,@r0		; 20
	xch	a,@r1		; 21
	xch	@r1		; 21
	xchd	a,@r0		; 30
	xchd	a,@r1		; 31
	xchd	@r0		; 30
; inc dec: none, A, Rn, @Ri
	inc			; 17
	inc	a		; 17
	inc	r0		; 18
	inc	r1		; 19
	inc	r2		; 1A
	inc	r3		; 1B
	inc	r4		; 1C
	inc	r5		; 1D
	inc	r6		; 1E
	inc	r7		; 1F
	inc	@r0		; 10
	inc	@r1		; 11
	dec			; 07
	dec	a		; 07
	dec	r0		; C8
	dec	r1		; C9
	dec	r2		; CA
	dec	r3		; CB
	dec	r4		; CC
	dec	r5		; CD
	dec	r6		; CE
	dec	r7		; CF
; clr cpl: none, A, C, F0, F1
	clr			; 27
	clr	a		; 27
	clr	c		; 97
	clr	f0		; 85
	clr	f1		; A5
	cpl			; 37
	cpl	a		; 37
	cpl	c		; A7
	cpl	f0		; 95
	cpl	f1		; B5
; da rr rrc rl rlc swap, with and without A
	da			; 57
	da	a		; 57
	rr			; 77
	rr	a		; 77
	rrc			; 67
	rrc	a		; 67
	rl			; E7
	rl	a		; E7
	rlc			; F7
	rlc	a		; F7
	swap			; 47
	swap	a		; 47
; mov
	mov	a,r0		; F8
	mov	a,r1		; F9
	mov	a,r2		; FA
	mov	a,r3		; FB
	mov	a,r4		; FC
	mov	a,r5		; FD
	mov	a,r6		; FE
	mov	a,r7		; FF
	mov	a,@r0		; F0
	mov	a,@r1		; F1
	mov	a,#0x99		; 23 99
	mov	a,psw		; C7
	mov	a,t		; 42
	mov	r0,a		; A8
	mov	r1,a		; A9
	mov	r2,a		; AA
	mov	r3,a		; AB
	mov	r4,a		; AC
	mov	r5,a		; AD
	mov	r6,a		; AE
	mov	r7,a		; AF
	mov	r0,#0x01	; B8 01
	mov	r1,#0x02	; B9 02
	mov	r2,#0x03	; BA 03
	mov	r3,#0x04	; BB 04
	mov	r4,#0x05	; BC 05
	mov	r5,#0x06	; BD 06
	mov	r6,#0x07	; BE 07
	mov	r7,#0x08	; BF 08
	mov	r2		; FA
	mov	r7		; FF
	mov	@r0,a		; A0
	mov	@r1,a		; A1
	mov	@r0,#0x10	; B0 10
	mov	@r1,#0x20	; B1 20
	mov	@r0		; F0
	mov	@r1		; F1
	mov	#7		; 23 07
	mov	psw,a		; D7
	mov	psw		; C7
	mov	t,a		; 62
	mov	t		; 42
; movd: A,Pp  Pp,A  Pp
	movd	a,p4		; 0C
	movd	a,p5		; 0D
	movd	a,p6		; 0E
	movd	a,p7		; 0F
	movd	p4,a		; 3C
	movd	p5,a		; 3D
	movd	p6,a		; 3E
	movd	p7,a		; 3F
	movd	p5		; 0D
; movp movp3
	movp	a,@a		; A3
	movp	@a		; A3
	movp3	a,@a		; E3
	movp3	@a		; E3
; nop ret retr, dis en
	nop			; 00
	ret			; 83
	retr			; 93
	dis	i		; 15
	dis	tcnti		; 35
	en	i		; 05
	en	tcnti		; 25
; in out outl
	in	a,p1		; 09
	in	a,p2		; 0A
	in	p2		; 0A
	in	a,dbb		; 22
	in	dbb		; 22
	out	bus,a		; 02
	out	bus		; 02
	out	dbb,a		; 02
	out	dbb		; 02
	outl	p1,a		; 39
	outl	p2,a		; 3A
	outl	p1		; 39
; strt stop sel
	strt	cnt		; 45
	strt	t		; 55
	stop	tcnt		; 65
	sel	rb0		; C5
	sel	rb1		; D5
	sel	0xC5		; C5
; jmpp
	jmpp	@a		; B3
; jmp call: the address bits 8-10 above the opcode, across the 2K bank and past it
	jmp	0x000		; 04 00
	jmp	0x123		; 24 23
	jmp	0x2FF		; 44 FF
	jmp	0x345		; 64 45
	jmp	0x400		; 84 00
	jmp	0x5AA		; A4 AA
	jmp	0x600		; C4 00
	jmp	0x7FF		; E4 FF
	jmp	0x800		; 04 00
	jmp	0xFFF		; E4 FF
	call	0x000		; 14 00
	call	0x100		; 34 00
	call	0x200		; 54 00
	call	0x3FF		; 74 FF
	call	0x412		; 94 12
	call	0x500		; B4 00
	call	0x6EE		; D4 EE
	call	0x7FF		; F4 FF
	call	0x801		; 14 01
; Conditional jumps in page: every row it has, to the end of this page and to the next page's start
	.org	0x0380
	jb0	0x3FF		; 12 FF
	jb1	0x3FF		; 32 FF
	jb2	0x3FF		; 52 FF
	jb3	0x3FF		; 72 FF
	jb4	0x3FF		; 92 FF
	jb5	0x3FF		; B2 FF
	jb6	0x3FF		; D2 FF
	jb7	0x3FF		; F2 FF
	jc	0x380		; F6 80
	jnc	0x3FF		; E6 FF
	jz	0x300		; C6 00
	jnz	0x3FF		; 96 FF
	jf0	0x3FF		; B6 FF
	jf1	0x3FF		; 76 FF
	jnt0	0x3FF		; 26 FF
	jnt1	0x3FF		; 46 FF
	jnibf	0x3FF		; D6 FF
	jobf	0x3FF		; 86 FF
	jtf	0x3FF		; 16 FF
	jt0	0x3FF		; 36 FF
	jt1	0x3FF		; 56 FF
	djnz	r0,0x3FF	; E8 FF
	djnz	r1,0x3FF	; E9 FF
	djnz	r2,0x3FF	; EA FF
	djnz	r3,0x3FF	; EB FF
	djnz	r4,0x3FF	; EC FF
	djnz	r5,0x3FF	; ED FF
	djnz	r6,0x3FF	; EE FF
	djnz	r7,0x3FF	; EF FF
; At the page end: the last jump ends on 0x3FF; targets at the page's ends and one past
; (the linker, not the assembler, checks the page: the low byte is written)
	.org	0x03FA
top:	jz	0x300		; C6 00
	jz	0x3FF		; C6 FF
	jz	0x400		; C6 00
; A jump whose first byte is the page's last: its target lies in the next page
	.org	0x04FF
	jnz	0x5FF		; 96 FF
	jnz	0x500		; 96 00
back:	djnz	r3,back		; EB 03
	jmp	back		; A4 03
	call	top		; 74 FA
