; Expected words: worked by hand from the instruction-format table of the Signetics 8X300 and
; 8X305 data sheets (opcode bits 13-15, source S bits 8-12, rotate/length L bits 5-7, destination
; D bits 0-4; or S with an 8-bit literal, or a 13-bit address), IV fields as 0o20/0o30 plus the
; bit position; each word cross-checked by disassembly with MAME's 8X300 core (mame-8x300.sh).
; Words are listed high byte first.
	.area	C (ABS)
; IV-byte symbols of both banks: address, bit position, length.
	.liv	lb5, 0x12, 5, 3
	.liv	lb7, 0x20
	.liv	lb0, 0x21, 0, 8
	.riv	rb3, 0x34, 3, 4
	.riv	rb7, 0xFF, 7, 8
	.riv	rb0, 0x05, 0, 2
; ALU, two operands: every 8X300 source and destination register, rotations 0-7.
	move	r1, r2	; 01 02
	move	r3(5), r4	; 03 A4
	add	r1, r2	; 21 02
	add	r3(5), r4	; 23 A4
	and	r1, r2	; 41 02
	and	r3(5), r4	; 43 A4
	xor	r1, r2	; 61 02
	xor	r3(5), r4	; 63 A4
	move	aux, r1	; 00 01
	move	r0, r0	; 00 00
	move	r2(1), r3	; 02 23
	move	r3(2), r4	; 03 44
	move	r4(3), r5	; 04 65
	move	r5(4), r6	; 05 86
	move	r6(6), ivl	; 06 C7
	move	r6(7), r7	; 06 E7
	move	ovf, r11	; 08 09
	move	r10(2), aux	; 08 40
	move	r11, ivr	; 09 0F
	move	r11, r17	; 09 0F
	move	r1(0), r2	; 01 02
	MOVE	R1, R6	; 01 06
	move	4, 5	; 04 05
	move	0o21, r1	; 11 01
	move	r1, 0o37	; 01 1F
; ALU, two operands with IV symbols: position in S or D, length in L (8 as 0).
	move	lb5, r1	; 15 61
	move	r2, rb3	; 02 9B
	add	lb0, r3	; 30 03
	and	rb7, r4	; 5F 04
	xor	r5, lb7	; 65 37
	move	lb0, rb7	; 10 1F
	move	lb5, lb5	; 15 75
	move	rb0, rb3	; 18 5B
	move	lb5(6), r1	; 15 C1
	move	lb5+1, r2	; 15 62
; ALU, three operands: S, length, D; an IV symbol as position 7 of its bank.
	move	r1, 3, r2	; 01 62
	move	lb5, 5, r1	; 17 A1
	add	r2, 8, rb3	; 22 1F
	and	rb0, 1, lb0	; 5F 37
	xor	0o23, 2, r4	; 73 44
	move	r1, 0, r2	; 01 02
; xec I(R) with an 8-bit literal: the ends of the 256-word page of ".", with counts.
	.org	0x200
	xec	0x200(r1)	; 81 00
	xec	0x2FF(r2)	; 82 FF
	xec	0x2FE(r3), 2	; 83 FE
	xec	0x210(aux), 0xF0	; 80 10
	xec	0x280(ovf)	; 88 80
	xec	0x281(r11)	; 89 81
	xec	0x2A0(6)	; 86 A0
	xec	lb5(r1)	; 81 12
	xec	rb7(r6), 1	; 86 FF
; nzt R,J with an 8-bit literal at the ends of the page.
	nzt	r1, 0x2FF	; A1 FF
	nzt	r4, 0x200	; A4 00
	nzt	ovf, 0x210	; A8 10
	nzt	r11, 0x211	; A9 11
	nzt	6, 0x212	; A6 12
; xec and nzt with a 5-bit literal: the ends of the 32-word page of ".".
	.org	0x320
	xec	0x320(lb5)	; 95 60
	xec	0x33F(rb0)	; 98 5F
	xec	0x33E(lb7), 2	; 97 3E
	xec	0x330(0o233)	; 93 70
	xec	0x331(rb3)	; 9B 91
	xec	0x332(lb5, 6)	; 95 D2
	xec	rb0(lb0)	; 90 05
	nzt	lb5, 0x33F	; B7 1F
	nzt	rb3, 4, 0x320	; BF 80
	nzt	0o22, 0x321	; B2 01
	nzt	lb0, 8, 0x322	; B7 02
	nzt	0o31, 7, 0x323	; B9 E3
; xmit I,R: the 8-bit literal from -128 to 255; an IV symbol gives its byte address.
	xmit	255, r1	; C1 FF
	xmit	-128, r2	; C2 80
	xmit	0, ivl	; C7 00
	xmit	0x12, ivr	; CF 12
	xmit	7, r11	; C9 07
	xmit	-1, aux	; C0 FF
	xmit	lb5, ivl	; C7 12
	xmit	>#0x1234, r1	; C1 12
	xmit	<#0x1234, r2	; C2 34
; xmit I,iv and I,iv,len: the 5-bit literal from -16 to 31.
	xmit	31, lb5	; D7 1F
	xmit	-16, rb3, 4	; DF 90
	xmit	3, 0o25, 3	; D5 63
	xmit	0, rb7	; DF 00
	xmit	rb0, lb0, 8	; D7 05
; sel: the byte address to ivl (left bank) or ivr (right bank).
	sel	lb5	; C7 12
	sel	rb3	; CF 34
	sel	rb7	; CF FF
	sel	lb0	; C7 21
; jmp to both ends of the 13-bit space; nop; halt jumps to itself.
	jmp	0	; E0 00
	jmp	0x1FFF	; FF FF
	jmp	0x320	; E3 20
	nop	; 00 00
	halt	; E3 42
; 8X305: xml and xmr, and the registers r12-r16 and r7/r17 as sources.
	.8x305
	xml	0	; CC 00
	xml	0xFF	; CC FF
	xmr	0x12	; CD 12
	move	r12, r13	; 0A 0B
	move	r16(5), r14	; 0E AC
	move	r15, r16	; 0D 0E
	add	r7, r17	; 27 0F
	and	ivr, aux	; 4F 00
	move	r14, 3, r12	; 0C 6A
	nzt	r12, 0x300	; AA 00
	xmit	5, r13	; CB 05
