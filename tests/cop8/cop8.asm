; Expected bytes: the COP800 family user's manual's instruction tables (opcode map), worked
; by hand; there is no independent tool for the COP800 here.
	.area	C (ABS)
	.org	0x100

; A with a source: #i, MD (BD prefix), a register as its address, [B].
	adc	a,#0x5A	; 90 5A
	adc	a,0x20	; BD 20 80
	adc	a,r3	; BD F3 80
	adc	a,[b]	; 80
	add	a,#0x5A	; 94 5A
	add	a,0x20	; BD 20 84
	add	a,r3	; BD F3 84
	add	a,[b]	; 84
	and	a,#0x5A	; 95 5A
	and	a,0x20	; BD 20 85
	and	a,r3	; BD F3 85
	and	a,[b]	; 85
	ifeq	a,#0x5A	; 92 5A
	ifeq	a,0x20	; BD 20 82
	ifeq	a,r3	; BD F3 82
	ifeq	a,[b]	; 82
	ifgt	a,#0x5A	; 93 5A
	ifgt	a,0x20	; BD 20 83
	ifgt	a,r3	; BD F3 83
	ifgt	a,[b]	; 83
	or	a,#0x5A	; 97 5A
	or	a,0x20	; BD 20 87
	or	a,r3	; BD F3 87
	or	a,[b]	; 87
	subc	a,#0x5A	; 91 5A
	subc	a,0x20	; BD 20 81
	subc	a,r3	; BD F3 81
	subc	a,[b]	; 81
	xor	a,#0x5A	; 96 5A
	xor	a,0x20	; BD 20 86
	xor	a,r3	; BD F3 86
	xor	a,[b]	; 86
	add	a,#0	; 94 00
	add	a,#255	; 94 FF
	add	a,#-1	; 94 FF
	add	a,#r5	; 94 F5
	add	a,#>0x1234	; 94 12
	add	a,<#0x1234	; 94 34

; A only; no operands.
	clr	a	; 64
	dcor	a	; 66
	dec	a	; 8B
	inc	a	; 8A
	rrc	a	; B0
	swap	a	; 65
	clra	; 64
	dcora	; 66
	deca	; 8B
	inca	; 8A
	rrca	; B0
	swapa	; 65
	ifc	; 88
	ifnc	; 89
	intr	; 00
	jid	; A5
	laid	; A4
	nop	; B8
	rc	; A0
	ret	; 8E
	reti	; 8F
	retsk	; 8D
	sc	; A1

; Bit operations on [B] and on MD: the bit number in bits 0-2.
	ifbit	0,[b]	; 70
	ifbit	#7,[b]	; 77
	ifbit	3,0x20	; BD 20 73
	ifbit	5,r0	; BD F0 75
	rbit	0,[b]	; 68
	rbit	#7,[b]	; 6F
	rbit	3,0x20	; BD 20 6B
	rbit	5,r0	; BD F0 6D
	sbit	0,[b]	; 78
	sbit	#7,[b]	; 7F
	sbit	3,0x20	; BD 20 7B
	sbit	5,r0	; BD F0 7D

; drsz and ifbne: |oooo nnnn|.
	drsz	r0	; C0
	drsz	r5	; C5
	drsz	r15	; CF
	drsz	b	; CE
	drsz	x	; CC
	drsz	sp	; CD
	drsz	s	; CF
	drsz	#3	; C3
	drsz	15	; CF
	ifbne	#0	; 40
	ifbne	15	; 4F
	ifbne	#7	; 47

; jmp and jsr in the 4K page, jmpl and jsrl anywhere.
	jmp	0x123	; 21 23
	jmp	0xFFF	; 2F FF
	jsr	0	; 30 00
	jsr	0xABC	; 3A BC
	jmpl	0x1234	; AC 12 34
	jsrl	0xFFFF	; AD FF FF

; ld: A from #, MD, a register, and every indirect form; registers; B; [B..]; MD.
	ld	a,#0x12	; 98 12
	ld	a,0x30	; 9D 30
	ld	a,r2	; 9D F2
	ld	a,[b]	; AE
	ld	a,[b+]	; AA
	ld	a,[b-]	; AB
	ld	a,[x]	; BE
	ld	a,[x+]	; BA
	ld	a,[x-]	; BB
	ld	r0,#1	; D0 01
	ld	r7,#1	; D7 01
	ld	r13,#1	; DD 01
	ld	r15,#1	; DF 01
	ld	x,#2	; DC 02
	ld	sp,#0x6F	; DD 6F
	ld	b,#0	; 5F
	ld	b,#15	; 50
	ld	b,#3	; 5C
	ld	b,#16	; DE 10
	ld	r14,#2	; 5D
	ld	[b],#1	; 9E 01
	ld	[b+],#2	; 9A 02
	ld	[b-],#3	; 9B 03
	ld	0x40,#0x55	; BC 40 55

; x: A with MD, a register, or an indirect form.
	x	a,0x40	; 9C 40
	x	a,r1	; 9C F1
	x	a,[b]	; A6
	x	a,[b+]	; A2
	x	a,[b-]	; A3
	x	a,[x]	; B6
	x	a,[x+]	; B2
	x	a,[x-]	; B3

; The extended set under .xtnd: andsz, ifne, push/pop, rlc, vis, rpnd, ifeq MD,#, ld B,#.
	.xtnd	1
	andsz	a,#0x0F	; 60 0F
	ifne	a,#1	; 99 01
	ifne	a,0x20	; BD 20 B9
	ifne	a,[b]	; B9
	push	a	; 67
	pop	a	; 8C
	rlc	a	; A8
	pusha	; 67
	popa	; 8C
	rlca	; A8
	vis	; B4
	rpnd	; B5
	ifeq	0x20,#5	; A9 20 05
	ifeq	r4,#5	; A9 F4 05
	ld	b,#0x20	; 9F 20
	.xtnd

; jp: one byte, the displacement from the next address, -32..31 (not 0).
	.org	0x200
j0:	jp	j0	; FF
	jp	.+1-32	; E0
	jp	.+1+31	; 1F
	jp	.+2	; 01
	jp	.	; FF
