; Expected bytes: by hand from Intel's MCS-51 opcode map; operand forms of the 8051 operand reader.
	.area	CODE (ABS)
	.org	0x0040
here:
; Immediates: the low byte, masked without a report
	mov	a,#0			; 74 00
	mov	a,#0xFF			; 74 FF
	mov	a,#0x100		; 74 00
	mov	a,#0x1234		; 74 34
	mov	a,#-1			; 74 FF
	mov	a,#-128			; 74 80
	mov	a,#'A			; 74 41
	mov	a,#here			; 74 40
	mov	dptr,#0			; 90 00 00
	mov	dptr,#0xFFFF		; 90 FF FF
	mov	dptr,#-1		; 90 FF FF
	mov	dptr,#here		; 90 00 40
; Byte selection before or after '#', with and without blanks between
	mov	a,<#0x1234		; 74 34
	mov	a,>#0x1234		; 74 12
	mov	a,< #0x1234		; 74 34
	mov	a,>	#0x1234		; 74 12
	mov	a,#<0x1234		; 74 34
	mov	a,#>0x1234		; 74 12
	mov	a, <#0x5678		; 74 78
	mov	r0,>#here		; 78 00
	mov	0x30,<#0xABCD		; 75 30 CD
; Without '#' the byte-select operator makes a direct address
	mov	a,<0x1234		; E5 34
	mov	a,>0x1234		; E5 12
	mov	a,< 0x12FE		; E5 FE
; Direct addresses: absolute 0 to 255, forced with '*', relocatable labels
	mov	a,0			; E5 00
	mov	a,0x7F			; E5 7F
	mov	a,0xFF			; E5 FF
	mov	a,*0x10			; E5 10
	mov	a, * 0x11		; E5 11
	mov	a,*here			; E5 40
	mov	a,here+1		; E5 41
	mov	*0x12,a			; F5 12
	mov	a,later			; E5 33
	mov	a,(0x20+0x0F)		; E5 2F
; Bits, complemented bits, forced complemented bits
	mov	c,0x20			; A2 20
	mov	c,acc.7			; A2 E7
	orl	c,/0x20			; A0 20
	orl	c,*/0x21		; A0 21
	anl	c,* / 0x22		; B0 22
	anl	c, /	0x23		; B0 23
	setb	a.7			; D2 E7
	clr	psw.3			; C2 D3
; Indirect and indexed forms, blanks inside, any case
	mov	a,@r0			; E6
	mov	a,@R1			; E7
	mov	a,@ r1			; E7
	mov	a, @r0			; E6
	movx	a,@dptr			; E0
	movx	a,@DPTR			; E0
	movx	@ dptr,a		; F0
	jmp	@a+dptr			; 73
	movc	a,@a + pc		; 83
	movc	a,@A+Dptr		; 93
	movc	a,@a	+	dptr	; 93
; Register keywords end where a name cannot go on
	mov	a,acc			; E5 E0
	inc	acc			; 05 E0
	inc	a			; 04
	mov	a,R01			; E5 31
	mov	a,r01			; E5 31
	mov	a,ab1			; E5 32
	mov	a,a1			; E5 34
	mov	a,c1			; E5 35
	mov	a,pc0			; E5 36
	mov	C,0x24			; A2 24
	clr	C			; C3
	setb	c			; D3
	mov	R7,A			; FF
	mov	a,R7			; EF
; PUSH and POP of A and Rn use their direct addresses (register bank 0)
	push	a			; C0 E0
	push	acc			; C0 E0
	push	r3			; C0 03
	pop	r7			; D0 07
	pop	R0			; D0 00
; The source address comes first in MOV direct,direct
	mov	0x30,0x31		; 85 31 30
	mov	p1,acc			; 85 E0 90
; AB as the operand and as a mnemonic
	mul	ab			; A4
	div	AB			; 84
	ab	ab			; 00
; Two statements on one line
	nop	nop			; 00 00
	inc	a inc r0		; 04 08
; Branch targets are relative to the instruction's start
	sjmp	.			; 80 FE
	sjmp	.+2			; 80 00
	djnz	r0,.			; D8 FE
	jb	0x20,.+3		; 20 20 00
	cjne	a,acc,.			; B5 E0 FD
	cjne	@r1,#0x100,.+3		; B7 00 00
; Absolute jump targets
	ljmp	0xFFFF			; 02 FF FF
	lcall	here			; 12 00 40
	ajmp	here			; 01 40
	acall	0x7FF			; F1 FF
later	=	0x33
R01	=	0x31
r01	=	0x31
ab1	=	0x32
a1	=	0x34
c1	=	0x35
pc0	=	0x36
