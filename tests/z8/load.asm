; Expected bytes: worked out by hand from the Z8 user's manual's opcode map, each line cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; Every form of ld, ldc, lde, ldci, ldei, srp and the rows without operand. mame shows D7 as
; 'LD rx, X(r)' and does not know 4F-7F (the U883 lacks them): those lines are by hand alone.
	.area	CODE (ABS)
	.org	0x0C
; ld, every form
	ld	r0,#0x00	; 0C 00
	ld	r1,#0x11	; 1C 11
	ld	r2,#0x22	; 2C 22
	ld	r3,#0x33	; 3C 33
	ld	r4,#0x44	; 4C 44
	ld	r5,#0x55	; 5C 55
	ld	r6,#0x66	; 6C 66
	ld	r7,#0x77	; 7C 77
	ld	r8,#0x88	; 8C 88
	ld	r9,#0x99	; 9C 99
	ld	r10,#0xAA	; AC AA
	ld	r11,#0xBB	; BC BB
	ld	r12,#0xCC	; CC CC
	ld	r13,#0xDD	; DC DD
	ld	r14,#0xEE	; EC EE
	ld	r15,#0xFF	; FC FF
	ld	r0,0x30		; 08 30
	ld	r1,0x31		; 18 31
	ld	r2,0x32		; 28 32
	ld	r3,0x33		; 38 33
	ld	r4,0x34		; 48 34
	ld	r5,0x35		; 58 35
	ld	r6,0x36		; 68 36
	ld	r7,0x37		; 78 37
	ld	r8,0x38		; 88 38
	ld	r9,0x39		; 98 39
	ld	r10,0x3A	; A8 3A
	ld	r11,0x3B	; B8 3B
	ld	r12,0x3C	; C8 3C
	ld	r13,0x3D	; D8 3D
	ld	r14,0x3E	; E8 3E
	ld	r15,0x3F	; F8 3F
	ld	0x50,r0		; 09 50
	ld	0x51,r1		; 19 51
	ld	0x52,r2		; 29 52
	ld	0x53,r3		; 39 53
	ld	0x54,r4		; 49 54
	ld	0x55,r5		; 59 55
	ld	0x56,r6		; 69 56
	ld	0x57,r7		; 79 57
	ld	0x58,r8		; 89 58
	ld	0x59,r9		; 99 59
	ld	0x5A,r10	; A9 5A
	ld	0x5B,r11	; B9 5B
	ld	0x5C,r12	; C9 5C
	ld	0x5D,r13	; D9 5D
	ld	0x5E,r14	; E9 5E
	ld	0x5F,r15	; F9 5F
; (the r2,R1 form with R1 = E1)
	ld	r1,r2		; 29 E1
	ld	r15,r0		; 09 EF
	ld	r0,r15		; F9 E0
	ld	0x20,0x30	; E4 30 20
	ld	0x7F,0x80	; E4 80 7F
	ld	0x20,#0x44	; E6 20 44
	ld	@r1,#5		; E7 E1 05
	ld	@0x20,#0xFF	; E7 20 FF
	ld	r1,@r2		; E3 12
	ld	@r1,r2		; F3 12
	ld	r0,@r15		; E3 0F
	ld	@r0,r15		; F3 0F
	ld	r15,@r0		; E3 F0
	ld	@r15,r0		; F3 F0
	ld	0x30,@0x20	; E5 20 30
	ld	r3,@0x20	; E5 20 E3
	ld	0x30,@r4	; E5 E4 30
	ld	@0x30,0x20	; F5 20 30
	ld	@0x30,r5	; F5 E5 30
	ld	@r6,0x20	; F5 20 E6
	ld	r3,8(r4)	; C7 34 08
	ld	r0,0(r15)	; C7 0F 00
	ld	r15,0xFF(r0)	; C7 F0 FF
	ld	8(r4),r3	; D7 34 08
	ld	0(r15),r0	; D7 0F 00
	ld	0xFF(r0),r15	; D7 F0 FF
; ldc C2/D2, lde 82/92 with r and @rr; ldci C3/D3, ldei 83/93 with @r and @rr
	ldc	r1,@rr4		; C2 14
	ldc	@rr4,r1		; D2 14
	ldc	r0,@rr14	; C2 0E
	ldc	@rr14,r0	; D2 0E
	ldc	r15,@rr0	; C2 F0
	ldc	@rr0,r15	; D2 F0
	lde	r1,@rr4		; 82 14
	lde	@rr4,r1		; 92 14
	lde	r0,@rr14	; 82 0E
	lde	@rr14,r0	; 92 0E
	lde	r15,@rr0	; 82 F0
	lde	@rr0,r15	; 92 F0
	ldci	@r1,@rr4	; C3 14
	ldci	@rr4,@r1	; D3 14
	ldci	@r0,@rr14	; C3 0E
	ldci	@rr14,@r0	; D3 0E
	ldci	@r15,@rr0	; C3 F0
	ldci	@rr0,@r15	; D3 F0
	ldei	@r1,@rr4	; 83 14
	ldei	@rr4,@r1	; 93 14
	ldei	@r0,@rr14	; 83 0E
	ldei	@rr14,@r0	; 93 0E
	ldei	@r15,@rr0	; 83 F0
	ldei	@rr0,@r15	; 93 F0
; srp 31 with # and without
	srp	#0x10		; 31 10
	srp	#0xF0		; 31 F0
	srp	0x20		; 31 20
; No operand
; (not in the U883 that mame decodes)
	wdh			; 4F
; (not in the U883 that mame decodes)
	wdt			; 5F
; (not in the U883 that mame decodes)
	stop			; 6F
; (not in the U883 that mame decodes)
	halt			; 7F
	di			; 8F
	ei			; 9F
	ret			; AF
	iret			; BF
	rcf			; CF
	scf			; DF
	ccf			; EF
	nop			; FF
