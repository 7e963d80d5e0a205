; Expected bytes: the F8 Guide to Programming's opcode table, worked by hand; each line
; cross-checked with dasm 2.20 (processor f8) assembling the same instruction.
; Every F8 / 3870 row in every operand form it has.
	.area	C (ABS)
	.org	0x100

; lr: every pair of the table, then the synonyms.
	lr	a,ku	; 00
	lr	a,kl	; 01
	lr	a,qu	; 02
	lr	a,ql	; 03
	lr	ku,a	; 04
	lr	kl,a	; 05
	lr	qu,a	; 06
	lr	ql,a	; 07
	lr	k,p	; 08
	lr	p,k	; 09
	lr	a,is	; 0A
	lr	is,a	; 0B
	lr	p0,q	; 0D
	lr	q,dc	; 0E
	lr	dc,q	; 0F
	lr	dc,h	; 10
	lr	h,dc	; 11
	lr	w,j	; 1D
	lr	j,w	; 1E
	lr	a,r0	; 40
	lr	a,r1	; 41
	lr	a,r2	; 42
	lr	a,r3	; 43
	lr	a,r4	; 44
	lr	a,r5	; 45
	lr	a,r6	; 46
	lr	a,r7	; 47
	lr	a,r8	; 48
	lr	a,r9	; 49
	lr	a,r10	; 4A
	lr	a,r11	; 4B
	lr	a,s	; 4C
	lr	a,i	; 4D
	lr	a,d	; 4E
	lr	r0,a	; 50
	lr	r1,a	; 51
	lr	r2,a	; 52
	lr	r3,a	; 53
	lr	r4,a	; 54
	lr	r5,a	; 55
	lr	r6,a	; 56
	lr	r7,a	; 57
	lr	r8,a	; 58
	lr	r9,a	; 59
	lr	r10,a	; 5A
	lr	r11,a	; 5B
	lr	s,a	; 5C
	lr	i,a	; 5D
	lr	d,a	; 5E
	lr	a,j	; 49
	lr	a,hu	; 4A
	lr	a,hl	; 4B
	lr	j,a	; 59
	lr	hu,a	; 5A
	lr	hl,a	; 5B
	lr	k,pc1	; 08
	lr	pc1,k	; 09
	lr	pc0,q	; 0D
	lr	pc,q	; 0D
	lr	q,dc0	; 0E
	lr	q,d0	; 0E
	lr	dc0,q	; 0F
	lr	d0,h	; 10
	lr	h,d0	; 11
	lr	w,r9	; 1D
	lr	r9,w	; 1E
	LR	A,KU	; 00

; The ISAR halves and the 4-bit immediate: 0, the largest value, "*" and "#" forms.
	lisu	0	; 60
	lisu	5	; 65
	lisu	7	; 67
	lisl	0	; 68
	lisl	5	; 6D
	lisl	#7	; 6F
	lis	0	; 70
	lis	*9	; 79
	lis	15	; 7F
	lis	#15	; 7F

; Immediate bytes: 0, 255, a negative value, byte selection.
	li	0	; 20 00
	li	#0xFF	; 20 FF
	li	-1	; 20 FF
	ni	0x0F	; 21 0F
	oi	0x80	; 22 80
	xi	#0x55	; 23 55
	ai	1	; 24 01
	ci	*0x7F	; 25 7F
	li	#>0x1234	; 20 12
	li	<#0x1234	; 20 34
	li	>#0x1234	; 20 12

; 16-bit addresses, high byte first.
	pi	0x1234	; 28 12 34
	jmp	0xFFFF	; 29 FF FF
	dci	0	; 2A 00 00
	dci	#0xABCD	; 2A AB CD

; Shifts by 1 and 4, and their one-word forms.
	sr	1	; 12
	sl	1	; 13
	sr	4	; 14
	sl	4	; 15
	sr1		; 12
	sl1		; 13
	sr4		; 14
	sl4		; 15

; Scratchpad operands: r0-r11 and their names, and s, i, d through the ISAR.
	ds	r0	; 30
	ds	r11	; 3B
	ds	s	; 3C
	ds	i	; 3D
	ds	d	; 3E
	as	r1	; C1
	as	j	; C9
	as	d	; CE
	asd	r2	; D2
	asd	hu	; DA
	asd	s	; DC
	xs	r3	; E3
	xs	hl	; EB
	xs	i	; ED
	ns	r10	; FA
	ns	d	; FE

; Ports: a byte, and ports 0-15 in the opcode.
	in	0	; 26 00
	in	0xFF	; 26 FF
	out	#4	; 27 04
	ins	0	; A0
	ins	15	; AF
	outs	1	; B1
	outs	*14	; BE

; No operands.
	pk	; 0C
	lm	; 16
	st	; 17
	com	; 18
	lnk	; 19
	di	; 1A
	ei	; 1B
	pop	; 1C
	inc	; 1F
	nop	; 2B
	xdc	; 2C
	clr	; 70
	am	; 88
	amd	; 89
	nm	; 8A
	om	; 8B
	xm	; 8C
	cm	; 8D
	adc	; 8E

; Branches: the displacement is added to the address of the displacement byte.
; bt 7 at 0x200: its displacement byte is 0x201; from there -128 and 127 are the limits.
	.org	0x200
bt0:	bt	7,.	; 87 FF
	bt	0,bt0	; 80 FD
	bf	15,.+1	; 9F 00
	bf	0,bf1	; 90 01
bf1:	br	bf1	; 90 FF
	.org	0x300
	bp	.+1-128	; 81 80   the lowest target
	bc	.+1+127	; 82 7F   the highest target
	bz	.	; 84 FF
	br7	.	; 8F FF
	bm	.	; 91 FF
	bnc	.	; 92 FF
	bnz	.	; 94 FF
	bno	.	; 98 FF
