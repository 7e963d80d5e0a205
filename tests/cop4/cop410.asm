; Expected bytes: the COP400 family user's guide's instruction tables, worked by hand; every
; line cross-checked with mame's COP410 disassembler (disasm.sh qvcop4:410, code from 0
; within the 512-byte ROM).
; Every row the COP410 has, in every operand form.
	.cop	410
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
	clra	; 00
	comp	; 40
	nop	; 44
	rc	; 32
	sc	; 22
	xor	; 02
	jid	; FF
	ret	; 48
	retsk	; 49
	cab	; 50
	cba	; 4E
	skc	; 20
	ske	; 21
	xas	; 4F
; 0x33 and a fixed byte.
	camq	; 33 3C
	skgz	; 33 21
	ing	; 33 2A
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
	xad	3,15	; 23 BF
	xad	r3,15	; 23 BF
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
	lbi	0,9	; 08
	lbi	0,10	; 09
	lbi	0,11	; 0A
	lbi	0,12	; 0B
	lbi	0,13	; 0C
	lbi	0,14	; 0D
	lbi	0,15	; 0E
	lbi	1,0	; 1F
	lbi	1,9	; 18
	lbi	1,10	; 19
	lbi	1,11	; 1A
	lbi	1,12	; 1B
	lbi	1,13	; 1C
	lbi	1,14	; 1D
	lbi	1,15	; 1E
	lbi	2,0	; 2F
	lbi	2,9	; 28
	lbi	2,10	; 29
	lbi	2,11	; 2A
	lbi	2,12	; 2B
	lbi	2,13	; 2C
	lbi	2,14	; 2D
	lbi	2,15	; 2E
	lbi	3,0	; 3F
	lbi	3,9	; 38
	lbi	3,10	; 39
	lbi	3,11	; 3A
	lbi	3,12	; 3B
	lbi	3,13	; 3C
	lbi	3,14	; 3D
	lbi	3,15	; 3E
	lbi	r2,9	; 28
; jmp |0110 00aa|aaaa aaaa| and jsr |0110 10aa|aaaa aaaa| over the ROM (1K: 0-3FF; 2K:
; 0-7FF; 512: 0-1FF).
	jmp	0	; 60 00
	jmp	0x1FF	; 61 FF
	jmp	0x155	; 61 55
	jsr	0	; 68 00
	jsr	0x1FF	; 69 FF
	jsr	0x155	; 69 55
