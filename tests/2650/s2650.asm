; Expected bytes: the Signetics 2650 manual's instruction formats, worked by hand; every
; line read back with MAME's 2650 disassembler (disasm.sh qv2650).
	.area	C (ABS)
	.org	0x100
; Register forms, in both syntaxes.
	redc	r0	; 30
	redc,r1	; 31
	redc	r2	; 32
	redc,r3	; 33
	redd	r0	; 70
	redd,r1	; 71
	redd	r2	; 72
	redd,r3	; 73
	wrtc	r0	; B0
	wrtc,r1	; B1
	wrtc	r2	; B2
	wrtc,r3	; B3
	wrtd	r0	; F0
	wrtd,r1	; F1
	wrtd	r2	; F2
	wrtd,r3	; F3
	lodz	r0	; 60
	lodz,r1	; 01
	lodz	r2	; 02
	lodz,r3	; 03
	strz,r1	; C1
	strz	r2	; C2
	strz,r3	; C3
	addz	r0	; 80
	addz,r1	; 81
	addz	r2	; 82
	addz,r3	; 83
	subz	r0	; A0
	subz,r1	; A1
	subz	r2	; A2
	subz,r3	; A3
	andz,r1	; 41
	andz	r2	; 42
	andz,r3	; 43
	iorz	r0	; 60
	iorz,r1	; 61
	iorz	r2	; 62
	iorz,r3	; 63
	eorz	r0	; 20
	eorz,r1	; 21
	eorz	r2	; 22
	eorz,r3	; 23
	comz	r0	; E0
	comz,r1	; E1
	comz	r2	; E2
	comz,r3	; E3
	cmpz	r0	; E0
	cmpz,r1	; E1
	cmpz	r2	; E2
	cmpz,r3	; E3
	rrl	r0	; D0
	rrl,r1	; D1
	rrl	r2	; D2
	rrl,r3	; D3
	rrr	r0	; 50
	rrr,r1	; 51
	rrr	r2	; 52
	rrr,r3	; 53
	dar	r0	; 94
	dar,r1	; 95
	dar	r2	; 96
	dar,r3	; 97
; Immediates and ports.
	lodi,r1	#0x5A	; 05 5A
	lodi	r3,#0	; 07 00
	addi,r1	#0x5A	; 85 5A
	addi	r3,#0	; 87 00
	subi,r1	#0x5A	; A5 5A
	subi	r3,#0	; A7 00
	andi,r1	#0x5A	; 45 5A
	andi	r3,#0	; 47 00
	iori,r1	#0x5A	; 65 5A
	iori	r3,#0	; 67 00
	eori,r1	#0x5A	; 25 5A
	eori	r3,#0	; 27 00
	comi,r1	#0x5A	; E5 5A
	comi	r3,#0	; E7 00
	cmpi,r1	#0x5A	; E5 5A
	cmpi	r3,#0	; E7 00
	tmi,r1	#0x5A	; F5 5A
	tmi	r3,#0	; F7 00
	lodi,r0	#255	; 04 FF
	lodi,r0	#-1	; 04 FF
	lodi,r0	#-128	; 04 80
	lodi,r0	#>0x1234	; 04 12
	lodi,r0	<#0x1234	; 04 34
	rede,r2	#0x10	; 56 10
	wrte	r3,#0xFF	; D7 FF
	ppsu	#0x40	; 76 40
	ppsl	#0x40	; 77 40
	cpsu	#0x40	; 74 40
	cpsl	#0x40	; 75 40
	tpsu	#0x40	; B4 40
	tpsl	#0x40	; B5 40
; Conditions: keywords and numbers.
	retc,.eq.	; 14
	rete	.eq.	; 34
	retc,.gt.	; 15
	rete	.gt.	; 35
	retc,.lt.	; 16
	rete	.lt.	; 36
	retc,.un.	; 17
	rete	.un.	; 37
	retc	#2	; 16
; No operand.
	lpsu	; 92
	lpsl	; 93
	spsu	; 12
	spsl	; 13
	nop	; C0
	halt	; 40
	wait	; 40
; Absolute addresses: plain, indirect, indexed (the index register in the opcode, r0 first).
	loda,r1	0x1234	; 0D 12 34
	stra,r1	0x1234	; CD 12 34
	adda,r1	0x1234	; 8D 12 34
	suba,r1	0x1234	; AD 12 34
	anda,r1	0x1234	; 4D 12 34
	iora,r1	0x1234	; 6D 12 34
	eora,r1	0x1234	; 2D 12 34
	coma,r1	0x1234	; ED 12 34
	cmpa,r1	0x1234	; ED 12 34
	loda,r2	@0x1234	; 0E 92 34
	loda,r3	[0x0ABC]	; 0F 8A BC
	loda,r0	0x1234,r2+	; 0E 32 34
	loda,r0	0x1234,+r1	; 0D 32 34
	loda,r0	0x0100,r3-	; 0F 41 00
	loda,r0	0x0100,-r2	; 0E 41 00
	loda,r0	0x0100,r1	; 0D 61 00
	stra,r0	@0x0100,r3	; CF E1 00
	loda	r0,0x1FFF	; 0C 1F FF
; Branch addresses (15 bits, bit 15 indirect).
	bcta,.eq.	0x1234	; 1C 12 34
	bcta	.lt.,@0x7FFF	; 1E FF FF
	bcfa,.eq.	0x1234	; 9C 12 34
	bcfa	.lt.,@0x7FFF	; 9E FF FF
	bsta,.eq.	0x1234	; 3C 12 34
	bsta	.lt.,@0x7FFF	; 3E FF FF
	bsfa,.eq.	0x1234	; BC 12 34
	bsfa	.lt.,@0x7FFF	; BE FF FF
	bcta,.un.	0x4000	; 1F 40 00
	bsta,.un.	0	; 3F 00 00
	bira,r1	0x0123	; DD 01 23
	bdra,r1	0x0123	; FD 01 23
	brna,r1	0x0123	; 5D 01 23
	bsna,r1	0x0123	; 7D 01 23
	bxa	0x1234,r3	; 9F 12 34
	bsxa	@0x0100,r3	; BF 81 00
; Zero-page relative: signed 7 bits from location zero.
	zbrr	0x10	; 9B 10
	zbsr	@0x3F	; BB BF
	zbrr	-64	; 9B 40
	zbsr	[-1]	; BB FF
; Relative fields: the displacement is the target less the address after it, -64..63.
	.org	0x200
t0:
	lodr,r1	t0	; 09 7E
	strr,r1	t0	; C9 7C
	addr,r1	t0	; 89 7A
	subr,r1	t0	; A9 78
	andr,r1	t0	; 49 76
	iorr,r1	t0	; 69 74
	eorr,r1	t0	; 29 72
	comr,r1	t0	; E9 70
	cmpr,r1	t0	; E9 6E
	lodr,r2	@t0	; 0A EC
	lodr	r3,[t0]	; 0B EA
	bctr,.gt.	t0	; 19 68
	bcfr,.gt.	t0	; 99 66
	bstr,.gt.	t0	; 39 64
	bsfr,.gt.	t0	; B9 62
	bctr,.un.	t0	; 1B 60
	birr,r2	t0	; DA 5E
	bdrr,r2	t0	; FA 5C
	brnr,r2	t0	; 5A 5A
	bsnr,r2	t0	; 7A 58
	.org	0x300
	bctr,.un.	.+2-64	; 1B 40
	bctr,.un.	.+2+63	; 1B 3F
	bctr,.un.	.	; 1B 7E
