; Expected bytes: the SC61860 instruction summary's opcodes, worked by hand; the lines in the
; range MAME's disassembler reads were read back with it (disasm.sh qv61860).
	.area	C (ABS)
	.org	0x100

; One byte, every row and alias.
	ix	; 04
	dx	; 05
	iy	; 06
	dy	; 07
	mvw	; 08
	exw	; 09
	mvb	; 0A
	exb	; 0B
	adn	; 0C
	sbn	; 0D
	adw	; 0E
	sbw	; 0F
	adb	; 14
	sbb	; 15
	mvwd	; 18
	exwd	; 19
	mvbd	; 1A
	exbd	; 1B
	srw	; 1C
	slw	; 1D
	film	; 1E
	fild	; 1F
	ldp	; 20
	ldq	; 21
	ldr	; 22
	clra	; 23
	ra	; 23
	ixl	; 24
	dxl	; 25
	iys	; 26
	dys	; 27
	stp	; 30
	stq	; 31
	str	; 32
	push	; 34
	rst	; 35
	data	; 35
	rtn	; 37
	inci	; 40
	deci	; 41
	inca	; 42
	deca	; 43
	adm	; 44
	sbm	; 45
	anma	; 46
	orma	; 47
	inck	; 48
	deck	; 49
	incm	; 4A
	decm	; 4B
	ina	; 4C
	nopw	; 4D
	cup	; 4F
	waitj	; 4F
	wait1	; 4F
	incp	; 50
	decp	; 51
	std	; 52
	mvdm	; 53
	readm	; 54
	mvmd	; 55
	read	; 56
	ldd	; 57
	swp	; 58
	ldm	; 59
	sl	; 5A
	pop	; 5B
	outa	; 5D
	outf	; 5F
	dtc	; 69
	dtj	; 69
	cpcal	; 69
	case2	; 69
	jst	; 69
	cdn	; 6F
	waiti	; 6F
	wait0	; 6F
	incj	; C0
	decj	; C1
	incb	; C2
	decb	; C3
	adcm	; C4
	sbcm	; C5
	tsma	; C6
	cpma	; C7
	incl	; C8
	decl	; C9
	incn	; CA
	decn	; CB
	inb	; CC
	nopt	; CE
	sc	; D0
	rc	; D1
	sr	; D2
	writ	; D3
	leave	; D8
	exab	; DA
	exam	; DB
	outb	; DD
	outc	; DF
	tsip	; C6

; Opcode and byte: # and plain expressions alike.
	lii	0xA5	; 00 A5
	lij	#0x5A	; 01 5A
	lia	0xA5	; 02 A5
	lib	#0x5A	; 03 5A
	lidl	0xA5	; 11 A5
	lip	#0x5A	; 12 5A
	liq	0xA5	; 13 A5
	wait	#0x5A	; 4E 5A
	anim	0xA5	; 60 A5
	orim	#0x5A	; 61 5A
	tsim	0xA5	; 62 A5
	cpim	#0x5A	; 63 5A
	ania	0xA5	; 64 A5
	oria	#0x5A	; 65 5A
	tsia	0xA5	; 66 A5
	cpia	#0x5A	; 67 5A
	test	0xA5	; 6B A5
	adim	#0x5A	; 70 5A
	sbim	0xA5	; 71 A5
	adia	#0x5A	; 74 5A
	sbia	0xA5	; 75 A5
	anid	#0x5A	; D4 5A
	orid	0xA5	; D5 A5
	tsid	#0x5A	; D6 5A
	lia	0	; 02 00
	lia	255	; 02 FF
	lia	-1	; 02 FF
	lia	>0x1234	; 02 12
	lia	<#0x1234	; 02 34

; Opcode and word, high byte first.
	lidp	0x1234	; 10 12 34
	call	0x1234	; 78 12 34
	jp	0x1234	; 79 12 34
	jpnz	0x1234	; 7C 12 34
	jpnc	0x1234	; 7D 12 34
	jpz	0x1234	; 7E 12 34
	jpc	0x1234	; 7F 12 34

; cal: the top five address bits join the opcode; lp: a 6-bit address.
	cal	0x1234	; F2 34
	cal	0	; E0 00
	cal	0x1FFF	; FF FF
	lp	0	; 80
	lp	63	; BF
	lp	0x2A	; AA

; Byte and word.
	ptc	3,0x1234	; 7A 03 12 34
	ptj	3,0x1234	; 7A 03 12 34
	dtlra	3,0x1234	; 7A 03 12 34
	case1	3,0x1234	; 7A 03 12 34
	sett	3,0x1234	; 7A 03 12 34
	.case	3,0x1234	; 03 12 34
	.default	0xABCD	; AB CD

; Relative jumps: forward and backward from the displacement byte, 0-255; an absolute operand
; is the displacement itself.
	.org	0x200
back:	.db	0	; 00
	jrnzm	back	; 29 02
	jrncm	back	; 2B 04
	jrm	back	; 2D 06
	loop	back	; 2F 08
	jrzm	back	; 39 0A
	jrcm	back	; 3B 0C
	jrnzp	fwd	; 28 09
	jrncp	fwd	; 2A 07
	jrp	fwd	; 2C 05
	jrzp	fwd	; 38 03
	jrcp	fwd	; 3A 01
fwd:	jrp	0	; 2C 00
	jrm	255	; 2D FF
	jrp	.+1+255	; 2C FF
	jrm	.+1-255	; 2D FF
	jrp	.+1	; 2C 00

; .sbasic: the machine's character code, every mapped character.
	.sbasic	"AB",/1+/	; 51 52 41 35
	.sbasic	'09AZ ?!#%y$ps,\073:@&i()><=+-*^.ebc~_a'	; 40 49 51 6A 11 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 10 30 31 32 33 34 35 36 37 39 4A 4B 4C 4C 4D 4E 61
	.sbasic	/"/,|/|	; 12 38
