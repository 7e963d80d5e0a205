; Expected bytes: asm80 1.11 (-m I8008) assembling the old mnemonics (jtm, ctm, cnz as jts, cts, cfz; nop as laa; lia..lim as lai..lmi; shl as lhi, lli); hlt and rst alone by hand; cross-checked with mame (disasm.sh qv8008s).
; Every SIM8 row against its opcode, written out, with every operand form.
; One byte: halt (00 by hand: asm80 writes the other halt code FF), rotates, returns, inr/dcr.
	hlt	; 00
	rlc	; 02
	rfc	; 03
	ret	; 07
	inb	; 08
	dcb	; 09
	rrc	; 0A
	rfz	; 0B
	inc	; 10
	dcc	; 11
	ral	; 12
	rfs	; 13
	ind	; 18
	dcd	; 19
	rar	; 1A
	rfp	; 1B
	ine	; 20
	dce	; 21
	rtc	; 23
	inh	; 28
	dch	; 29
	rtz	; 2B
	inl	; 30
	dcl	; 31
	rts	; 33
	rtp	; 3B
; The ALU group with every register.
	ada	; 80
	adb	; 81
	adc	; 82
	add	; 83
	ade	; 84
	adh	; 85
	adl	; 86
	adm	; 87
	aca	; 88
	acb	; 89
	acc	; 8A
	acd	; 8B
	ace	; 8C
	ach	; 8D
	acl	; 8E
	acm	; 8F
	sua	; 90
	sub	; 91
	suc	; 92
	sud	; 93
	sue	; 94
	suh	; 95
	sul	; 96
	sum	; 97
	sba	; 98
	sbb	; 99
	sbc	; 9A
	sbd	; 9B
	sbe	; 9C
	sbh	; 9D
	sbl	; 9E
	sbm	; 9F
	nda	; A0
	ndb	; A1
	ndc	; A2
	ndd	; A3
	nde	; A4
	ndh	; A5
	ndl	; A6
	ndm	; A7
	xra	; A8
	xrb	; A9
	xrc	; AA
	xrd	; AB
	xre	; AC
	xrh	; AD
	xrl	; AE
	xrm	; AF
	ora	; B0
	orb	; B1
	orc	; B2
	ord	; B3
	ore	; B4
	orh	; B5
	orl	; B6
	orm	; B7
	cpa	; B8
	cpb	; B9
	cpc	; BA
	cpd	; BB
	cpe	; BC
	cph	; BD
	cpl	; BE
	cpm	; BF
; nop and the loads, every destination and source (laa and lmm are no rows).
	nop	; C0
	lab	; C1
	lac	; C2
	lad	; C3
	lae	; C4
	lah	; C5
	lal	; C6
	lam	; C7
	lba	; C8
	lbc	; CA
	lbd	; CB
	lbe	; CC
	lbh	; CD
	lbl	; CE
	lbm	; CF
	lca	; D0
	lcb	; D1
	lcd	; D3
	lce	; D4
	lch	; D5
	lcl	; D6
	lcm	; D7
	lda	; D8
	ldb	; D9
	ldc	; DA
	lde	; DC
	ldh	; DD
	ldl	; DE
	ldm	; DF
	lea	; E0
	leb	; E1
	lec	; E2
	led	; E3
	leh	; E5
	lel	; E6
	lem	; E7
	lha	; E8
	lhb	; E9
	lhc	; EA
	lhd	; EB
	lhe	; EC
	lhl	; EE
	lhm	; EF
	lla	; F0
	llb	; F1
	llc	; F2
	lld	; F3
	lle	; F4
	llh	; F5
	llm	; F7
	lma	; F8
	lmb	; F9
	lmc	; FA
	lmd	; FB
	lme	; FC
	lmh	; FD
	lml	; FE
; ALU immediates at 0, 255 and a negative byte.
	adi	0x5A	; 04 5A
	aci	0x5A	; 0C 5A
	sui	0x5A	; 14 5A
	sbi	0x5A	; 1C 5A
	ndi	0x5A	; 24 5A
	xri	0x5A	; 2C 5A
	ori	0x5A	; 34 5A
	cpi	0x5A	; 3C 5A
	adi	0	; 04 00
	adi	255	; 04 FF
	cpi	-1	; 3C FF
; Load immediate into every register (asm80's lai..lmi).
	lia	0x11	; 06 11
	lib	0x12	; 0E 12
	lic	0x13	; 16 13
	lid	0x14	; 1E 14
	lie	0x15	; 26 15
	lih	0x18	; 2E 18
	lil	0x1C	; 36 1C
	lim	0x1D	; 3E 1D
; rst without an operand (rst 0, by hand) and 0-7.
	rst	; 05
	rst	0	; 05
	rst	1	; 0D
	rst	2	; 15
	rst	3	; 1D
	rst	4	; 25
	rst	5	; 2D
	rst	6	; 35
	rst	7	; 3D
; Jumps and calls, low byte first (asm80 writes jtm, ctm as jts, cts and cnz as cfz).
	jfc	0x1234	; 40 34 12
	cfc	0x1234	; 42 34 12
	jmp	0x1234	; 44 34 12
	cal	0x1234	; 46 34 12
	jfz	0x1234	; 48 34 12
	cnz	0x1234	; 4A 34 12
	jfs	0x1234	; 50 34 12
	cfs	0x1234	; 52 34 12
	jfp	0x1234	; 58 34 12
	cfp	0x1234	; 5A 34 12
	jtc	0x1234	; 60 34 12
	ctc	0x1234	; 62 34 12
	jtz	0x1234	; 68 34 12
	ctz	0x1234	; 6A 34 12
	jtm	0x1234	; 70 34 12
	ctm	0x1234	; 72 34 12
	jtp	0x1234	; 78 34 12
	ctp	0x1234	; 7A 34 12
	jmp	0	; 44 00 00
	jmp	0xFFFF	; 44 FF FF
	cal	0x3FFF	; 46 FF 3F
; inp with every port 0-7, out with every port 8-31.
	inp	0	; 41
	inp	1	; 43
	inp	2	; 45
	inp	3	; 47
	inp	4	; 49
	inp	5	; 4B
	inp	6	; 4D
	inp	7	; 4F
	out	8	; 51
	out	9	; 53
	out	10	; 55
	out	11	; 57
	out	12	; 59
	out	13	; 5B
	out	14	; 5D
	out	15	; 5F
	out	16	; 61
	out	17	; 63
	out	18	; 65
	out	19	; 67
	out	20	; 69
	out	21	; 6B
	out	22	; 6D
	out	23	; 6F
	out	24	; 71
	out	25	; 73
	out	26	; 75
	out	27	; 77
	out	28	; 79
	out	29	; 7B
	out	30	; 7D
	out	31	; 7F
; shl: lih with the high byte, lil with the low byte (asm80's lhi and lli).
	shl	0x1234	; 2E 12 36 34
	shl	0	; 2E 00 36 00
	shl	0xFFFF	; 2E FF 36 FF
; Names without case, blanks around the operand.
	LAB	; C1
	Jmp 	 0x0102 	; 44 02 01
	ADI  ( 2 + 3 )	; 04 05
