; Expected bytes: the SC/MP technical description's instruction tables, worked by hand;
; every line read back through MAME's SC/MP disassembler (disasm.sh qvscmp).
; Every SC/MP row in every operand form it has.
	.area	C (ABS)
	.org	0x100

; Memory references: disp(Pn), disp[Pn], (Pn), [Pn] and @disp(Pn) on P1-P3, on every row.
	ld	5(p1)	; C1 05
	ld	-1[p2]	; C2 FF
	ld	(p3)	; C3 00
	ld	[p1]	; C1 00
	ld	@5(p2)	; C6 05
	ld	@-127(p3)	; C7 81
	ld	127(p1)	; C1 7F
	st	0(p1)	; C9 00
	st	@1(p2)	; CE 01
	st	(p3)	; CB 00
	and	2(p1)	; D1 02
	and	@-2(p3)	; D7 FE
	or	3(p2)	; DA 03
	or	@3(p1)	; DD 03
	xor	4(p3)	; E3 04
	xor	@4(p2)	; E6 04
	dad	5(p1)	; E9 05
	dad	@5(p3)	; EF 05
	add	6(p2)	; F2 06
	add	@6(p1)	; F5 06
	cad	7(p3)	; FB 07
	cad	@7(p2)	; FE 07
	LD	5(P1)	; C1 05
; On the PC (pointer 0) the displacement counts from the displacement byte: one less.
	ld	5(pc)	; C0 04
	ld	5(p0)	; C0 04
	st	[pc]	; C8 FF
; Immediates: the opcode with bit 2 set.
	ld	#7	; C4 07
	and	#0xFF	; D4 FF
	or	#0	; DC 00
	xor	#-1	; E4 FF
	dad	#0x99	; EC 99
	add	#1	; F4 01
	cad	#>0x1234	; FC 12
	ld	<#0x1234	; C4 34
	ld	>#0x1234	; C4 12
	ldi	7	; C4 07
	ldi	#0x80	; C4 80
	ani	0x0F	; D4 0F
	ori	#1	; DC 01
	xri	0xFF	; E4 FF
	dai	0x99	; EC 99
	adi	1	; F4 01
	cai	#2	; FC 02
	dly	0	; 8F 00
	dly	0xFF	; 8F FF
; Increment and decrement memory and load.
	ild	1(p1)	; A9 01
	ild	(p3)	; AB 00
	dld	-1(p2)	; BA FF
	dld	[p1]	; B9 00
; Jumps: pointer-indexed, on the PC two less.
	jmp	4(p2)	; 92 04
	jmp	4(pc)	; 90 02
	jp	(p1)	; 95 00
	jz	-2[p3]	; 9B FE
	jnz	0x10(p1)	; 9D 10
; Pointer exchanges.
	xpal	p0	; 30
	xpal	p1	; 31
	xpah	p2	; 36
	xpah	pc	; 34
	xppc	p3	; 3F
	xppc	p1	; 3D
; No operands.
	halt	; 00
	xae	; 01
	ccl	; 02
	scl	; 03
	dint	; 04
	ien	; 05
	csa	; 06
	cas	; 07
	nop	; 08
	sio	; 19
	sr	; 1C
	srl	; 1D
	rr	; 1E
	rrl	; 1F
	lde	; 40
	ane	; 50
	ore	; 58
	xre	; 60
	dae	; 68
	ade	; 70
	cae	; 78

; PC-relative targets. A memory reference counts from its displacement byte: -127..127
; (-128 selects the E register). A jump counts from the instruction's end: -128..127.
	.org	0x200
m0:	ld	m0	; C0 FF
	ld	.+1	; C0 00
	st	.+1-127	; C8 81   the lowest target
	and	.+1+127	; D0 7F   the highest target
	ild	m0	; A8 F7
	dld	m1	; B8 01
m1:	jmp	m1	; 90 FE
	jp	.+2	; 94 00
	jz	.+2-128	; 98 80   the lowest target
	jnz	.+2+127	; 9C 7F   the highest target
	jmp	m0	; 90 EA
