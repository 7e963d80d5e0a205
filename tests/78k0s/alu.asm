; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables, operation list); no independent tool exists for the 78K/0S.
; The 8-bit and 16-bit operations: every ALU row in every operand form and register, addw,
; subw, cmpw, the rotates, inc, dec, incw, decw. The register forms carry the prefix 0x0A.
	.area	CODE (ABS)
	.org	0x100
; cmp (k 11): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	cmp	a,x		; 0A 11
	cmp	a,a		; 0A 13
	cmp	a,c		; 0A 15
	cmp	a,b		; 0A 17
	cmp	a,e		; 0A 19
	cmp	a,d		; 0A 1B
	cmp	a,l		; 0A 1D
	cmp	a,h		; 0A 1F
	cmp	a,r0		; 0A 11
	cmp	a,#0x0		; 13 00
	cmp	a,0xFE20		; 15 20
	cmp	a,0xFF00		; 15 00
	cmp	a,0xFF20		; 19 20 FF
	cmp	a,!0x1234		; 19 34 12
	cmp	a,0x0080		; 19 80 00
	cmp	a,[hl]		; 1F
	cmp	a,[hl+0x00]		; 1D 00
	cmp	0xFE20,#0x00	; 11 20 00
	cmp	0xFF10,#0		; 11 10 00
; xor (k 41): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	xor	a,x		; 0A 41
	xor	a,a		; 0A 43
	xor	a,c		; 0A 45
	xor	a,b		; 0A 47
	xor	a,e		; 0A 49
	xor	a,d		; 0A 4B
	xor	a,l		; 0A 4D
	xor	a,h		; 0A 4F
	xor	a,r1		; 0A 43
	xor	a,#0xFF		; 43 FF
	xor	a,0xFE3B		; 45 3B
	xor	a,0xFF03		; 45 03
	xor	a,0xFF36		; 49 36 FF
	xor	a,!0x1235		; 49 35 12
	xor	a,0x1080		; 49 80 10
	xor	a,[hl]		; 4F
	xor	a,[hl+0xFF]		; 4D FF
	xor	0xFE3B,#0xFF	; 41 3B FF
	xor	0xFF11,#1		; 41 11 01
; and (k 61): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	and	a,x		; 0A 61
	and	a,a		; 0A 63
	and	a,c		; 0A 65
	and	a,b		; 0A 67
	and	a,e		; 0A 69
	and	a,d		; 0A 6B
	and	a,l		; 0A 6D
	and	a,h		; 0A 6F
	and	a,r2		; 0A 65
	and	a,#-1		; 63 FF
	and	a,0xFE56		; 65 56
	and	a,0xFF06		; 65 06
	and	a,0xFF4C		; 69 4C FF
	and	a,!0x1236		; 69 36 12
	and	a,0x2080		; 69 80 20
	and	a,[hl]		; 6F
	and	a,[hl+0x01]		; 6D 01
	and	0xFE56,#0x01	; 61 56 01
	and	0xFF12,#2		; 61 12 02
; or (k 71): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	or	a,x		; 0A 71
	or	a,a		; 0A 73
	or	a,c		; 0A 75
	or	a,b		; 0A 77
	or	a,e		; 0A 79
	or	a,d		; 0A 7B
	or	a,l		; 0A 7D
	or	a,h		; 0A 7F
	or	a,r3		; 0A 77
	or	a,#-128		; 73 80
	or	a,0xFE71		; 75 71
	or	a,0xFF09		; 75 09
	or	a,0xFF62		; 79 62 FF
	or	a,!0x1237		; 79 37 12
	or	a,0x3080		; 79 80 30
	or	a,[hl]		; 7F
	or	a,[hl+0x80]		; 7D 80
	or	0xFE71,#0x80		; 71 71 80
	or	0xFF13,#3		; 71 13 03
; add (k 81): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	add	a,x		; 0A 81
	add	a,a		; 0A 83
	add	a,c		; 0A 85
	add	a,b		; 0A 87
	add	a,e		; 0A 89
	add	a,d		; 0A 8B
	add	a,l		; 0A 8D
	add	a,h		; 0A 8F
	add	a,r4		; 0A 89
	add	a,#0x7F		; 83 7F
	add	a,0xFE8C		; 85 8C
	add	a,0xFF0C		; 85 0C
	add	a,0xFF78		; 89 78 FF
	add	a,!0x1238		; 89 38 12
	add	a,0x4080		; 89 80 40
	add	a,[hl]		; 8F
	add	a,[hl+0x7F]		; 8D 7F
	add	0xFE8C,#0x7F	; 81 8C 7F
	add	0xFF14,#4		; 81 14 04
; sub (k 91): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	sub	a,x		; 0A 91
	sub	a,a		; 0A 93
	sub	a,c		; 0A 95
	sub	a,b		; 0A 97
	sub	a,e		; 0A 99
	sub	a,d		; 0A 9B
	sub	a,l		; 0A 9D
	sub	a,h		; 0A 9F
	sub	a,r5		; 0A 9B
	sub	a,#0x100		; 93 00
	sub	a,0xFEA7		; 95 A7
	sub	a,0xFF0F		; 95 0F
	sub	a,0xFF8E		; 99 8E FF
	sub	a,!0x1239		; 99 39 12
	sub	a,0x5080		; 99 80 50
	sub	a,[hl]		; 9F
	sub	a,[hl+0x10]		; 9D 10
	sub	0xFEA7,#0x10	; 91 A7 10
	sub	0xFF15,#5		; 91 15 05
; addc (k A1): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	addc	a,x		; 0A A1
	addc	a,a		; 0A A3
	addc	a,c		; 0A A5
	addc	a,b		; 0A A7
	addc	a,e		; 0A A9
	addc	a,d		; 0A AB
	addc	a,l		; 0A AD
	addc	a,h		; 0A AF
	addc	a,r6		; 0A AD
	addc	a,#0x55		; A3 55
	addc	a,0xFEC2		; A5 C2
	addc	a,0xFF12		; A5 12
	addc	a,0xFFA4		; A9 A4 FF
	addc	a,!0x123A		; A9 3A 12
	addc	a,0x6080		; A9 80 60
	addc	a,[hl]		; AF
	addc	a,[hl+0x20]	; AD 20
	addc	0xFEC2,#0x20	; A1 C2 20
	addc	0xFF16,#6		; A1 16 06
; subc (k B1): A,r | 0A k+2r |, A,#byte | k+2 |, A,saddr | k+4 |, A,sfr/addr16 | k+8 lo hi |,
;   A,[HL+byte] | k+12 |, A,[HL] | k+14 |, saddr,#byte | k saddr byte |
	subc	a,x		; 0A B1
	subc	a,a		; 0A B3
	subc	a,c		; 0A B5
	subc	a,b		; 0A B7
	subc	a,e		; 0A B9
	subc	a,d		; 0A BB
	subc	a,l		; 0A BD
	subc	a,h		; 0A BF
	subc	a,r7		; 0A BF
	subc	a,#0xAA		; B3 AA
	subc	a,0xFEDD		; B5 DD
	subc	a,0xFF15		; B5 15
	subc	a,0xFFBA		; B9 BA FF
	subc	a,!0x123B		; B9 3B 12
	subc	a,0x7080		; B9 80 70
	subc	a,[hl]		; BF
	subc	a,[hl+0x40]	; BD 40
	subc	0xFEDD,#0x40	; B1 DD 40
	subc	0xFF17,#7		; B1 17 07
; addw, subw, cmpw AX,#word | k lo hi |: the word at 0, 0xFFFF, -1 and 0x1234
	subw	ax,#0		; C2 00 00
	subw	ax,#0xFFFF		; C2 FF FF
	subw	ax,#-1		; C2 FF FF
	subw	ax,#0x1234		; C2 34 12
	addw	ax,#0		; D2 00 00
	addw	ax,#0xFFFF		; D2 FF FF
	addw	ax,#-1		; D2 FF FF
	addw	ax,#0x1234		; D2 34 12
	cmpw	ax,#0		; E2 00 00
	cmpw	ax,#0xFFFF		; E2 FF FF
	cmpw	ax,#-1		; E2 FF FF
	cmpw	ax,#0x1234		; E2 34 12
; ror, rorc, rol, rolc A[,1] | k |
	ror	a,1		; 00
	ror	a		; 00
	rorc	a,1		; 02
	rorc	a		; 02
	rol	a,1		; 10
	rol	a		; 10
	rolc	a,1		; 12
	rolc	a		; 12
; inc r | 0A C1+2r |, saddr | C5 saddr |; dec r | 0A D1+2r |, saddr | D5 saddr |
	inc	x		; 0A C1
	dec	x		; 0A D1
	inc	a		; 0A C3
	dec	a		; 0A D3
	inc	c		; 0A C5
	dec	c		; 0A D5
	inc	b		; 0A C7
	dec	b		; 0A D7
	inc	e		; 0A C9
	dec	e		; 0A D9
	inc	d		; 0A CB
	dec	d		; 0A DB
	inc	l		; 0A CD
	dec	l		; 0A DD
	inc	h		; 0A CF
	dec	h		; 0A DF
	inc	0xFE20		; C5 20
	dec	0xFE20		; D5 20
	inc	0xFEFF		; C5 FF
	dec	0xFEFF		; D5 FF
	inc	0xFF00		; C5 00
	dec	0xFF00		; D5 00
	inc	0xFF1F		; C5 1F
	dec	0xFF1F		; D5 1F
; incw rp | 80+4rp |, decw rp | 90+4rp |
	incw	ax		; 80
	decw	ax		; 90
	incw	bc		; 84
	decw	bc		; 94
	incw	de		; 88
	decw	de		; 98
	incw	hl		; 8C
	decw	hl		; 9C
	incw	rp3		; 8C
	decw	rp0		; 90
