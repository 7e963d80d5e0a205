; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables), each line cross-checked with mame's uPD78053 disassembler (disasm.sh qv78k0).
; The 8-bit and 16-bit operations: every ALU row in every operand form, inc, dec, incw, decw,
; the rotates, ror4/rol4, mulu, divuw, adjba, adjbs. mame lists the ALU rows on [HL+B] and [HL+C]
; (31 k+0B, 31 k+0A) as data: those bytes come from the manual's table alone.
	.area	CODE (ABS)
	.org	0x100
; add: A,#byte | 0D |, saddr,#byte | 88 |, A,r | 61 08+r |, r,A | 61 00+r |
	add	a,#0x00	; 0D 00
	add	0xFE20,#0x01	; 88 20 01
	add	0xFF00,#0x02	; 88 00 02
	add	a,x		; 61 08
	add	h,a		; 61 07
	add	a,a		; 61 01
	add	a,0xFE30	; 0E 30
	add	a,0xFF40	; 08 40 FF
	add	a,!0x1200	; 08 00 12
	add	a,0x3400	; 08 00 34
	add	a,[hl]		; 0F
	add	a,[hl+0x00]	; 09 00
	add	a,[hl+b]	; 31 0B
	add	a,[hl+c]	; 31 0A
; addc: A,#byte | 2D |, saddr,#byte | A8 |, A,r | 61 28+r |, r,A | 61 20+r |
	addc	a,#0xFF	; 2D FF
	addc	0xFE31,#0x02	; A8 31 02
	addc	0xFF02,#0x03	; A8 02 03
	addc	a,c		; 61 2A
	addc	l,a		; 61 26
	addc	a,a		; 61 21
	addc	a,0xFE31	; 2E 31
	addc	a,0xFF41	; 28 41 FF
	addc	a,!0x1201	; 28 01 12
	addc	a,0x3401	; 28 01 34
	addc	a,[hl]		; 2F
	addc	a,[hl+0x20]	; 29 20
	addc	a,[hl+b]	; 31 2B
	addc	a,[hl+c]	; 31 2A
; sub: A,#byte | 1D |, saddr,#byte | 98 |, A,r | 61 18+r |, r,A | 61 10+r |
	sub	a,#0x80	; 1D 80
	sub	0xFE42,#0x03	; 98 42 03
	sub	0xFF04,#0x04	; 98 04 04
	sub	a,b		; 61 1B
	sub	d,a		; 61 15
	sub	a,a		; 61 11
	sub	a,0xFE32	; 1E 32
	sub	a,0xFF42	; 18 42 FF
	sub	a,!0x1202	; 18 02 12
	sub	a,0x3402	; 18 02 34
	sub	a,[hl]		; 1F
	sub	a,[hl+0x40]	; 19 40
	sub	a,[hl+b]	; 31 1B
	sub	a,[hl+c]	; 31 1A
; subc: A,#byte | 3D |, saddr,#byte | B8 |, A,r | 61 38+r |, r,A | 61 30+r |
	subc	a,#0x7F	; 3D 7F
	subc	0xFE53,#0x04	; B8 53 04
	subc	0xFF06,#0x05	; B8 06 05
	subc	a,e		; 61 3C
	subc	e,a		; 61 34
	subc	a,a		; 61 31
	subc	a,0xFE33	; 3E 33
	subc	a,0xFF43	; 38 43 FF
	subc	a,!0x1203	; 38 03 12
	subc	a,0x3403	; 38 03 34
	subc	a,[hl]		; 3F
	subc	a,[hl+0x60]	; 39 60
	subc	a,[hl+b]	; 31 3B
	subc	a,[hl+c]	; 31 3A
; cmp: A,#byte | 4D |, saddr,#byte | C8 |, A,r | 61 48+r |, r,A | 61 40+r |
	cmp	a,#0x55	; 4D 55
	cmp	0xFE64,#0x05	; C8 64 05
	cmp	0xFF08,#0x06	; C8 08 06
	cmp	a,d		; 61 4D
	cmp	b,a		; 61 43
	cmp	a,a		; 61 41
	cmp	a,0xFE34	; 4E 34
	cmp	a,0xFF44	; 48 44 FF
	cmp	a,!0x1204	; 48 04 12
	cmp	a,0x3404	; 48 04 34
	cmp	a,[hl]		; 4F
	cmp	a,[hl+0x80]	; 49 80
	cmp	a,[hl+b]	; 31 4B
	cmp	a,[hl+c]	; 31 4A
; and: A,#byte | 5D |, saddr,#byte | D8 |, A,r | 61 58+r |, r,A | 61 50+r |
	and	a,#0xAA	; 5D AA
	and	0xFE75,#0x06	; D8 75 06
	and	0xFF0A,#0x07	; D8 0A 07
	and	a,l		; 61 5E
	and	c,a		; 61 52
	and	a,a		; 61 51
	and	a,0xFE35	; 5E 35
	and	a,0xFF45	; 58 45 FF
	and	a,!0x1205	; 58 05 12
	and	a,0x3405	; 58 05 34
	and	a,[hl]		; 5F
	and	a,[hl+0xA0]	; 59 A0
	and	a,[hl+b]	; 31 5B
	and	a,[hl+c]	; 31 5A
; or: A,#byte | 6D |, saddr,#byte | E8 |, A,r | 61 68+r |, r,A | 61 60+r |
	or	a,#0x01	; 6D 01
	or	0xFE86,#0x07	; E8 86 07
	or	0xFF0C,#0x08	; E8 0C 08
	or	a,h		; 61 6F
	or	x,a		; 61 60
	or	a,a		; 61 61
	or	a,0xFE36	; 6E 36
	or	a,0xFF46	; 68 46 FF
	or	a,!0x1206	; 68 06 12
	or	a,0x3406	; 68 06 34
	or	a,[hl]		; 6F
	or	a,[hl+0xC0]	; 69 C0
	or	a,[hl+b]	; 31 6B
	or	a,[hl+c]	; 31 6A
; xor: A,#byte | 7D |, saddr,#byte | F8 |, A,r | 61 78+r |, r,A | 61 70+r |
	xor	a,#0x10	; 7D 10
	xor	0xFE97,#0x08	; F8 97 08
	xor	0xFF0E,#0x09	; F8 0E 09
	xor	a,x		; 61 78
	xor	c,a		; 61 72
	xor	a,a		; 61 71
	xor	a,0xFE37	; 7E 37
	xor	a,0xFF47	; 78 47 FF
	xor	a,!0x1207	; 78 07 12
	xor	a,0x3407	; 78 07 34
	xor	a,[hl]		; 7F
	xor	a,[hl+0xE0]	; 79 E0
	xor	a,[hl+b]	; 31 7B
	xor	a,[hl+c]	; 31 7A
; addw subw cmpw AX,#word | op lo hi |
	addw	ax,#0x1234	; CA 34 12
	subw	ax,#0		; DA 00 00
	cmpw	ax,#0xFFFF	; EA FF FF
; inc r | 40+r |, dec r | 50+r |, inc/dec saddr | 81 | 91 |; incw/decw rp | 80+2rp | 90+2rp |
	inc	x		; 40
	inc	a		; 41
	inc	c		; 42
	inc	b		; 43
	inc	e		; 44
	inc	d		; 45
	inc	l		; 46
	inc	h		; 47
	dec	x		; 50
	dec	a		; 51
	dec	c		; 52
	dec	b		; 53
	dec	e		; 54
	dec	d		; 55
	dec	l		; 56
	dec	h		; 57
	inc	0xFE20		; 81 20
	inc	0xFF1F		; 81 1F
	dec	0xFEFF		; 91 FF
	dec	0xFF00		; 91 00
	incw	ax		; 80
	incw	bc		; 82
	incw	de		; 84
	incw	hl		; 86
	decw	rp0		; 90
	decw	rp1		; 92
	decw	rp2		; 94
	decw	rp3		; 96
; ror rorc rol rolc A,1 | 24 25 26 27 |, the count optional; ror4 rol4 [HL] | 31 90 | 31 80 |
	ror	a,1		; 24
	rorc	a,1		; 25
	rol	a		; 26
	rolc	a,#1		; 27
	ror4	[hl]		; 31 90
	rol4	[hl]		; 31 80
; mulu X | 31 88 |, divuw C | 31 82 |, adjba | 61 80 |, adjbs | 61 90 |
	mulu	x		; 31 88
	divuw	c		; 31 82
	adjba			; 61 80
	adjbs			; 61 90
