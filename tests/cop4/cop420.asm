; Expected bytes: the COP400 family user's guide's instruction tables, worked by hand; every
; line cross-checked with mame's COP420 disassembler (/work/shared/oracle/disasm.sh qvcop4,
; code from 0 within the 1K ROM).
; Every row the COP420 has, in every operand form.
	.cop	420
	.area	C (ABS)
; jsrp |10aa aaaa| to page 2: its first byte and the last but one (the last is lqid's byte).
	jsrp	0x80	; 80
	jsrp	0xBE	; BE
	jsrp	0x9F	; 9F
; jp |11aa aaaa| in the current page (page 0): its first byte and the last but one.
	jp	0x00	; C0
	jp	0x3E	; FE
	jp	.	; C5
	.org	0x40
; jp in page 1, from its first byte: the page's first byte and its last but one.
	jp	0x40	; C0
	jp	0x7E	; FE
	.org	0x80
; jp23 |1aaa aaaa| within pages 2 and 3: both ends, and the byte before page 3 (lqid's byte
; and jid's byte are excluded).
	jp23	0x80	; 80
	jp23	0xBE	; BE
	jp23	0xC0	; C0
	jp23	0xFE	; FE
	.org	0x100
; One byte, fixed.
	asc	; 30
	add	; 31
	adt	; 4A
	casc	; 10
	clra	; 00
	comp	; 40
	nop	; 44
	rc	; 32
	sc	; 22
	xor	; 02
	jid	; FF
	ret	; 48
	retsk	; 49
	lqid	; BF
	cab	; 50
	cba	; 4E
	xabr	; 12
	skc	; 20
	ske	; 21
	skt	; 41
	xas	; 4F
; 0x33 and a fixed byte.
	camq	; 33 3C
	cqma	; 33 2C
	skgz	; 33 21
	ing	; 33 2A
	inin	; 33 28
	inil	; 33 29
	inl	; 33 2E
	obd	; 33 3E
	omg	; 33 3A
; aisc |0101 yyyy| and stii |0111 yyyy|: 1 to 15 (aisc 0 would be cab's byte), stii 0 to 15;
; a 4-bit immediate is taken AND 15: 16 is 0, -1 is 15.
	aisc	1	; 51
	aisc	2	; 52
	aisc	3	; 53
	aisc	4	; 54
	aisc	5	; 55
	aisc	6	; 56
	aisc	7	; 57
	aisc	8	; 58
	aisc	9	; 59
	aisc	10	; 5A
	aisc	11	; 5B
	aisc	12	; 5C
	aisc	13	; 5D
	aisc	14	; 5E
	aisc	15	; 5F
	aisc	#15	; 5F
	aisc	-1	; 5F
	aisc	0x11	; 51
	stii	0	; 70
	stii	1	; 71
	stii	2	; 72
	stii	3	; 73
	stii	4	; 74
	stii	5	; 75
	stii	6	; 76
	stii	7	; 77
	stii	8	; 78
	stii	9	; 79
	stii	10	; 7A
	stii	11	; 7B
	stii	12	; 7C
	stii	13	; 7D
	stii	14	; 7E
	stii	15	; 7F
	stii	#7	; 77
	stii	16	; 70
	stii	-1	; 7F
	aisc	<#0x1234	; 54
	aisc	>#0x1234	; 52
	stii	> # 0x1234	; 72
; lei |0011 0011|0110 yyyy| and ogi |0011 0011|0101 yyyy|.
	lei	0	; 33 60
	lei	1	; 33 61
	lei	2	; 33 62
	lei	3	; 33 63
	lei	4	; 33 64
	lei	5	; 33 65
	lei	6	; 33 66
	lei	7	; 33 67
	lei	8	; 33 68
	lei	9	; 33 69
	lei	10	; 33 6A
	lei	11	; 33 6B
	lei	12	; 33 6C
	lei	13	; 33 6D
	lei	14	; 33 6E
	lei	15	; 33 6F
	lei	#9	; 33 69
	lei	16	; 33 60
	lei	-1	; 33 6F
	ogi	0	; 33 50
	ogi	1	; 33 51
	ogi	2	; 33 52
	ogi	3	; 33 53
	ogi	4	; 33 54
	ogi	5	; 33 55
	ogi	6	; 33 56
	ogi	7	; 33 57
	ogi	8	; 33 58
	ogi	9	; 33 59
	ogi	10	; 33 5A
	ogi	11	; 33 5B
	ogi	12	; 33 5C
	ogi	13	; 33 5D
	ogi	14	; 33 5E
	ogi	15	; 33 5F
	ogi	#3	; 33 53
; ld x xds xis |00rr oooo|: r0-r3 and the constants 0-3.
	ld	r0	; 05
	ld	0	; 05
	ld	r1	; 15
	ld	1	; 15
	ld	r2	; 25
	ld	2	; 25
	ld	r3	; 35
	ld	3	; 35
	x	r0	; 06
	x	0	; 06
	x	r1	; 16
	x	1	; 16
	x	r2	; 26
	x	2	; 26
	x	r3	; 36
	x	3	; 36
	xds	r0	; 07
	xds	0	; 07
	xds	r1	; 17
	xds	1	; 17
	xds	r2	; 27
	xds	2	; 27
	xds	r3	; 37
	xds	3	; 37
	xis	r0	; 04
	xis	0	; 04
	xis	r1	; 14
	xis	1	; 14
	xis	r2	; 24
	xis	2	; 24
	xis	r3	; 34
	xis	3	; 34
	ld	R3	; 35
	x	1+1	; 26
; ldd |0010 0011|00rr dddd| and xad |0010 0011|10rr dddd|: every r, d at 0, 1, 15.
	ldd	r0,0	; 23 00
	ldd	r0,1	; 23 01
	ldd	r0,15	; 23 0F
	ldd	r1,0	; 23 10
	ldd	r1,1	; 23 11
	ldd	r1,15	; 23 1F
	ldd	r2,0	; 23 20
	ldd	r2,1	; 23 21
	ldd	r2,15	; 23 2F
	ldd	r3,0	; 23 30
	ldd	r3,1	; 23 31
	ldd	r3,15	; 23 3F
	ldd	2,#7	; 23 27
	xad	r0,0	; 23 80
	xad	r0,1	; 23 81
	xad	r0,15	; 23 8F
	xad	r1,0	; 23 90
	xad	r1,1	; 23 91
	xad	r1,15	; 23 9F
	xad	r2,0	; 23 A0
	xad	r2,1	; 23 A1
	xad	r2,15	; 23 AF
	xad	r3,0	; 23 B0
	xad	r3,1	; 23 B1
	xad	r3,15	; 23 BF
	xad	2,#7	; 23 A7
; skmbz |000b 00b1| and skgbz |0011 0011|000b 00b1|: bits 0-3.
	skmbz	0	; 01
	skgbz	0	; 33 01
	skmbz	1	; 11
	skgbz	1	; 33 11
	skmbz	2	; 03
	skgbz	2	; 33 03
	skmbz	3	; 13
	skgbz	3	; 33 13
	skmbz	#3	; 13
	skgbz	#1	; 33 11
; rmb 4C 45 42 43 and smb 4D 47 46 4B for bits 0-3.
	rmb	0	; 4C
	smb	0	; 4D
	rmb	1	; 45
	smb	1	; 47
	rmb	2	; 42
	smb	2	; 46
	rmb	3	; 43
	smb	3	; 4B
	rmb	#2	; 42
	smb	#1	; 47
; lbi: one byte |00rr dddd| (d - 1) for d 0 and 9-15, else 0x33 and |10rr dddd|.
	lbi	0,0	; 0F
	lbi	0,1	; 33 81
	lbi	0,2	; 33 82
	lbi	0,3	; 33 83
	lbi	0,4	; 33 84
	lbi	0,5	; 33 85
	lbi	0,6	; 33 86
	lbi	0,7	; 33 87
	lbi	0,8	; 33 88
	lbi	0,9	; 08
	lbi	0,10	; 09
	lbi	0,11	; 0A
	lbi	0,12	; 0B
	lbi	0,13	; 0C
	lbi	0,14	; 0D
	lbi	0,15	; 0E
	lbi	1,0	; 1F
	lbi	1,1	; 33 91
	lbi	1,2	; 33 92
	lbi	1,3	; 33 93
	lbi	1,4	; 33 94
	lbi	1,5	; 33 95
	lbi	1,6	; 33 96
	lbi	1,7	; 33 97
	lbi	1,8	; 33 98
	lbi	1,9	; 18
	lbi	1,10	; 19
	lbi	1,11	; 1A
	lbi	1,12	; 1B
	lbi	1,13	; 1C
	lbi	1,14	; 1D
	lbi	1,15	; 1E
	lbi	2,0	; 2F
	lbi	2,1	; 33 A1
	lbi	2,2	; 33 A2
	lbi	2,3	; 33 A3
	lbi	2,4	; 33 A4
	lbi	2,5	; 33 A5
	lbi	2,6	; 33 A6
	lbi	2,7	; 33 A7
	lbi	2,8	; 33 A8
	lbi	2,9	; 28
	lbi	2,10	; 29
	lbi	2,11	; 2A
	lbi	2,12	; 2B
	lbi	2,13	; 2C
	lbi	2,14	; 2D
	lbi	2,15	; 2E
	lbi	3,0	; 3F
	lbi	3,1	; 33 B1
	lbi	3,2	; 33 B2
	lbi	3,3	; 33 B3
	lbi	3,4	; 33 B4
	lbi	3,5	; 33 B5
	lbi	3,6	; 33 B6
	lbi	3,7	; 33 B7
	lbi	3,8	; 33 B8
	lbi	3,9	; 38
	lbi	3,10	; 39
	lbi	3,11	; 3A
	lbi	3,12	; 3B
	lbi	3,13	; 3C
	lbi	3,14	; 3D
	lbi	3,15	; 3E
	lbi	r2,9	; 28
	lbi	r1,#3	; 33 93
; jmp |0110 00aa|aaaa aaaa| and jsr |0110 10aa|aaaa aaaa| over the ROM (1K: 0-3FF; 2K:
; 0-7FF; 512: 0-1FF).
	jmp	0	; 60 00
	jmp	0x3FF	; 63 FF
	jmp	0x155	; 61 55
	jsr	0	; 68 00
	jsr	0x3FF	; 6B FF
	jsr	0x155	; 69 55
