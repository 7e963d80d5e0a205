; Expected bytes: by hand from the AT89LP data sheets' instruction set table (the A5-prefixed
; instructions) and Intel's MCS-51 opcode map (the register-bank and ACC spellings).
; Under .lp3240, whose feature mask (0x1F) allows every AT89LP form.
	.lp3240
	.area	CODE (ABS)
	.org	0x0000
; The A5-prefixed instructions: the prefix, then the opcode of the 8051 form they extend
	break			; A5 00
	asr	m		; A5 03
	lsl	m		; A5 23
	mac	ab		; A5 A4
	clr	m		; A5 E4
	jmp	@a+pc		; A5 73
	inc	/dptr		; A5 A3
	mov	/dptr,#0x1234	; A5 90 12 34
	movx	a,@/dptr	; A5 E0
	movx	@/dptr,a	; A5 F0
	movc	a,@a+/dptr	; A5 93
	cjne	a,@r0,.		; A5 B6 FD
	cjne	a,@r1,.		; A5 B7 FD
; The 16-bit immediate of /DPTR at 0, the maximum, one past it and negative
	mov	/dptr,#0	; A5 90 00 00
	mov	/dptr,#0xFFFF	; A5 90 FF FF
	mov	/dptr,#0x10000	; A5 90 00 00
	mov	/dptr,#-1	; A5 90 FF FF
	mov	/dptr,#<0x1234	; A5 90 00 34
	mov	/dptr,#fw1	; A5 90 01 53
; Capitals and blanks inside the operands
	BREAK			; A5 00
	ASR	M		; A5 03
	Lsl	m		; A5 23
	MAC	AB		; A5 A4
	CLR	M		; A5 E4
	JMP	@A + PC		; A5 73
	INC	/ DPTR		; A5 A3
	MOV	/Dptr , #0x55AA	; A5 90 55 AA
	MOVX	A , @/DPTR	; A5 E0
	MOVX	@ / dptr,A	; A5 F0
	MOVC	A,@A+ / DPTR	; A5 93
	CJNE	A,@R1,.		; A5 B7 FD
; CJNE A,@Ri,rel at both ends of the branch range
bk1:	.ds	125
	cjne	a,@r0,bk1	; A5 B6 80
	cjne	a,@r1,fw1	; A5 B7 7F
	.ds	127
fw1:
; The A forms the 8051 spells with ACC: the direct address 0xE0 of the accumulator
	add	a,a		; 25 E0
	addc	a,a		; 35 E0
	subb	a,a		; 95 E0
	orl	a,a		; 45 E0
	anl	a,a		; 55 E0
	xrl	a,a		; 65 E0
	xch	a,a		; C5 E0
	cjne	a,a,.		; B5 E0 FD
	djnz	a,.		; D5 E0 FD
	push	a		; C0 E0
	pop	a		; D0 E0
; The accumulator written as its address 0xE0 takes the A forms
	inc	0xE0		; 04
	dec	0xE0		; 14
	inc	0xE1		; 05 E1
	rr	0xE0		; 03
	rrc	0xE0		; 13
	rl	0xE0		; 23
	rlc	0xE0		; 33
	swap	0xE0		; C4
	da	0xE0		; D4
	orl	0xE0,a		; 45 E0
	anl	0xE0,#0x0F	; 54 0F
	xrl	0xE0,#0x01	; 64 01
	orl	0xE1,a		; 42 E1
	mov	0xE0,#0x12	; 74 12
	mov	0xE0,0x30	; E5 30
	mov	0xE0,r3		; EB
	mov	0xE0,@r1	; E7
	mov	*0xE0,#0	; 74 00
	mov	r3,0xE0		; FB
	mov	@r0,0xE0	; F6
	mov	0xE0,c		; 92 E0
	mov	0xE1,c		; 92 E1
	cjne	a,0xE0,.	; B5 E0 FD
	push	0xE0		; C0 E0
; Rn as the direct address of the register in bank 0, before any .regbnk
	mov	r1,r2		; A9 02
	mov	r0,r7		; A8 07
	mov	r7,@r0		; 86 07
	mov	@r1,r5		; A7 05
	push	r3		; C0 03
	pop	r7		; D0 07
	cjne	a,r3,.		; B5 03 FD
	orl	r1,#0x55	; 43 01 55
	anl	r1,a		; 52 01
	xrl	r0,0xE0		; 62 00
	.regbnk	1
	mov	r1,r2		; A9 0A
	push	r0		; C0 08
	.regbnk	2
	mov	r1,r2		; A9 12
	mov	r0,r7		; A8 17
	mov	r7,@r0		; 86 17
	mov	@r1,r5		; A7 15
	push	r3		; C0 13
	pop	r7		; D0 17
	cjne	a,r3,.		; B5 13 FD
	orl	r1,#0x55	; 43 11 55
	anl	r1,a		; 52 11
	xrl	r0,0xE0		; 62 10
	.regbnk	3
	mov	r0,r7		; A8 1F
	pop	r0		; D0 18
; Forms whose Rn is the register itself are the same in every bank
	mov	r1,a		; F9
	mov	a,r1		; E9
	mov	r2,#0x33	; 7A 33
	mov	r3,0x40		; AB 40
	mov	0x40,r3		; 8B 40
	inc	r4		; 0C
	djnz	r5,.		; DD FE
	cjne	r6,#1,.		; BE 01 FD
; .regbnk without a number is bank 0
	.regbnk
	mov	r1,r2		; A9 02
	.regbnk	(1+1)
	mov	r1,r2		; A9 12
	.regbnk	0
	mov	r1,r2		; A9 02
; Operand reader: byte selection before '#', the '*' prefix, the complemented bit
	mov	a,<#0x1234	; 74 34
	mov	a,> #0x1234	; 74 12
	mov	/dptr,#>0x1234	; A5 90 00 12
	mov	a,<0x1234	; E5 34
	mov	a,*0x30		; E5 30
	orl	c,*/0x20	; A0 20
	anl	c,/0x21		; B0 21
	mov	c,*0x22		; A2 22
	movc	a,@a + pc	; 83
	jmp	@ a+dptr	; 73
	movx	a,@ dptr	; E0
	xchd	a,@r1		; D7
