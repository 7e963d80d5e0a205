; Expected bytes: the CDP1802 user manual's instruction summary, worked by hand; each line
; cross-checked with asm80 1.11 (-m CDP1802) assembling the same instruction, except the
; synonyms asm80 lacks (RSHR RSHL NLBR BGE BPZ NBR BL BM, the register names SP PC CALL RETURN
; ARGR), which are their base row's opcode by the manual's table.
; Every 1802 row in every operand form it has.
	.area	C (ABS)
	.org	0x100

; No operands.
	IDL	; 00
	IRX	; 60
	RET	; 70
	DIS	; 71
	LDXA	; 72
	STXD	; 73
	ADC	; 74
	SDB	; 75
	SHRC	; 76
	RSHR	; 76
	SMB	; 77
	SAV	; 78
	MARK	; 79
	REQ	; 7A
	SEQ	; 7B
	SHLC	; 7E
	RSHL	; 7E
	SKP	; 38
	NOP	; C4
	LSNQ	; C5
	LSNZ	; C6
	LSNF	; C7
	LSKP	; C8
	LSIE	; CC
	LSQ	; CD
	LSZ	; CE
	LSDF	; CF
	LDX	; F0
	OR	; F1
	AND	; F2
	XOR	; F3
	ADD	; F4
	SD	; F5
	SHR	; F6
	SM	; F7
	SHL	; FE

; Registers: every register of every row, and the register names.
	LDN	R1	; 01
	LDN	R2	; 02
	LDN	R3	; 03
	LDN	R4	; 04
	LDN	R5	; 05
	LDN	R6	; 06
	LDN	R7	; 07
	LDN	R8	; 08
	LDN	R9	; 09
	LDN	R10	; 0A
	LDN	R11	; 0B
	LDN	R12	; 0C
	LDN	R13	; 0D
	LDN	R14	; 0E
	LDN	R15	; 0F
	INC	R0	; 10
	INC	R1	; 11
	INC	R2	; 12
	INC	R3	; 13
	INC	R4	; 14
	INC	R5	; 15
	INC	R6	; 16
	INC	R7	; 17
	INC	R8	; 18
	INC	R9	; 19
	INC	R10	; 1A
	INC	R11	; 1B
	INC	R12	; 1C
	INC	R13	; 1D
	INC	R14	; 1E
	INC	R15	; 1F
	DEC	R0	; 20
	DEC	R1	; 21
	DEC	R2	; 22
	DEC	R3	; 23
	DEC	R4	; 24
	DEC	R5	; 25
	DEC	R6	; 26
	DEC	R7	; 27
	DEC	R8	; 28
	DEC	R9	; 29
	DEC	R10	; 2A
	DEC	R11	; 2B
	DEC	R12	; 2C
	DEC	R13	; 2D
	DEC	R14	; 2E
	DEC	R15	; 2F
	LDA	R0	; 40
	LDA	R1	; 41
	LDA	R2	; 42
	LDA	R3	; 43
	LDA	R4	; 44
	LDA	R5	; 45
	LDA	R6	; 46
	LDA	R7	; 47
	LDA	R8	; 48
	LDA	R9	; 49
	LDA	R10	; 4A
	LDA	R11	; 4B
	LDA	R12	; 4C
	LDA	R13	; 4D
	LDA	R14	; 4E
	LDA	R15	; 4F
	STR	R0	; 50
	STR	R1	; 51
	STR	R2	; 52
	STR	R3	; 53
	STR	R4	; 54
	STR	R5	; 55
	STR	R6	; 56
	STR	R7	; 57
	STR	R8	; 58
	STR	R9	; 59
	STR	R10	; 5A
	STR	R11	; 5B
	STR	R12	; 5C
	STR	R13	; 5D
	STR	R14	; 5E
	STR	R15	; 5F
	GLO	R0	; 80
	GLO	R1	; 81
	GLO	R2	; 82
	GLO	R3	; 83
	GLO	R4	; 84
	GLO	R5	; 85
	GLO	R6	; 86
	GLO	R7	; 87
	GLO	R8	; 88
	GLO	R9	; 89
	GLO	R10	; 8A
	GLO	R11	; 8B
	GLO	R12	; 8C
	GLO	R13	; 8D
	GLO	R14	; 8E
	GLO	R15	; 8F
	GHI	R0	; 90
	GHI	R1	; 91
	GHI	R2	; 92
	GHI	R3	; 93
	GHI	R4	; 94
	GHI	R5	; 95
	GHI	R6	; 96
	GHI	R7	; 97
	GHI	R8	; 98
	GHI	R9	; 99
	GHI	R10	; 9A
	GHI	R11	; 9B
	GHI	R12	; 9C
	GHI	R13	; 9D
	GHI	R14	; 9E
	GHI	R15	; 9F
	PLO	R0	; A0
	PLO	R1	; A1
	PLO	R2	; A2
	PLO	R3	; A3
	PLO	R4	; A4
	PLO	R5	; A5
	PLO	R6	; A6
	PLO	R7	; A7
	PLO	R8	; A8
	PLO	R9	; A9
	PLO	R10	; AA
	PLO	R11	; AB
	PLO	R12	; AC
	PLO	R13	; AD
	PLO	R14	; AE
	PLO	R15	; AF
	PHI	R0	; B0
	PHI	R1	; B1
	PHI	R2	; B2
	PHI	R3	; B3
	PHI	R4	; B4
	PHI	R5	; B5
	PHI	R6	; B6
	PHI	R7	; B7
	PHI	R8	; B8
	PHI	R9	; B9
	PHI	R10	; BA
	PHI	R11	; BB
	PHI	R12	; BC
	PHI	R13	; BD
	PHI	R14	; BE
	PHI	R15	; BF
	SEP	R0	; D0
	SEP	R1	; D1
	SEP	R2	; D2
	SEP	R3	; D3
	SEP	R4	; D4
	SEP	R5	; D5
	SEP	R6	; D6
	SEP	R7	; D7
	SEP	R8	; D8
	SEP	R9	; D9
	SEP	R10	; DA
	SEP	R11	; DB
	SEP	R12	; DC
	SEP	R13	; DD
	SEP	R14	; DE
	SEP	R15	; DF
	SEX	R0	; E0
	SEX	R1	; E1
	SEX	R2	; E2
	SEX	R3	; E3
	SEX	R4	; E4
	SEX	R5	; E5
	SEX	R6	; E6
	SEX	R7	; E7
	SEX	R8	; E8
	SEX	R9	; E9
	SEX	R10	; EA
	SEX	R11	; EB
	SEX	R12	; EC
	SEX	R13	; ED
	SEX	R14	; EE
	SEX	R15	; EF
	SEP	SP	; D2
	SEP	PC	; D3
	SEP	CALL	; D4
	SEP	RETURN	; D5
	SEP	ARGR	; D6
	inc	sp	; 12
	sex	r2	; E2

; Immediates: 0, 255, -1, -128.
	ADCI	0x5A	; 7C 5A
	SDBI	0x5A	; 7D 5A
	SMBI	0x5A	; 7F 5A
	LDI	0x5A	; F8 5A
	ORI	0x5A	; F9 5A
	ANI	0x5A	; FA 5A
	XRI	0x5A	; FB 5A
	ADI	0x5A	; FC 5A
	SDI	0x5A	; FD 5A
	SMI	0x5A	; FF 5A
	LDI	0	; F8 00
	LDI	255	; F8 FF
	LDI	-1	; F8 FF
	LDI	-128	; F8 80

; Ports 1-7.
	INP	1	; 69
	INP	2	; 6A
	INP	3	; 6B
	INP	4	; 6C
	INP	5	; 6D
	INP	6	; 6E
	INP	7	; 6F
	OUT	1	; 61
	OUT	2	; 62
	OUT	3	; 63
	OUT	4	; 64
	OUT	5	; 65
	OUT	6	; 66
	OUT	7	; 67

; Long branches and skips: the 16-bit address, high byte first.
	LBR	0x1234	; C0 12 34
	LBQ	0x1234	; C1 12 34
	LBZ	0x1234	; C2 12 34
	LBDF	0x1234	; C3 12 34
	NLBR	0x1234	; C8 12 34
	LBNQ	0x1234	; C9 12 34
	LBNZ	0x1234	; CA 12 34
	LBNF	0x1234	; CB 12 34
	LBR	0	; C0 00 00
	LBR	0xFFFF	; C0 FF FF

; Short branches: the low byte of a target in the same page.
	.org	0x200
s0:	BR	s0	; 30 00
	BQ	s1	; 31 FF
	BZ	s1	; 32 FF
	BDF	s1	; 33 FF
	BGE	s1	; 33 FF
	BPZ	s1	; 33 FF
	B1	s1	; 34 FF
	B2	s1	; 35 FF
	B3	s1	; 36 FF
	B4	s1	; 37 FF
	NBR	s1	; 38 FF
	BNQ	s1	; 39 FF
	BNZ	s1	; 3A FF
	BNF	s1	; 3B FF
	BL	s1	; 3B FF
	BM	s1	; 3B FF
	BN1	s1	; 3C FF
	BN2	s1	; 3D FF
	BN3	s1	; 3E FF
	BN4	s1	; 3F FF
	BR	0x2FF	; 30 FF
	.org	0x2FF
s1:	NOP	; C4
