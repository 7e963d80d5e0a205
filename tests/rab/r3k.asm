; Expected bytes: Rabbit 2000/3000 instruction reference, opcode tables and the ALTD, IOI and IOE prefix bytes (0x76, 0xD3, 0xDB) before the instruction, by hand.
; Rabbit 3000 mode; each prefix before each form of ld and every other row that accepts it.
	.r3k
; ld with ALTD.
	altd
	ld	a,(bc)		; 76 0A
	altd
	ld	a,(de)		; 76 1A
	altd
	ld	a,(0x1234)		; 76 3A 34 12
	altd
	ld	a,eir		; 76 ED 5F
	altd
	ld	a,xpc		; 76 ED 77
	altd
	ld	b,c		; 76 41
	altd
	ld	a,(hl)		; 76 7E
	altd
	ld	e,(ix+2)		; 76 DD 5E 02
	altd
	ld	l,-1(iy)		; 76 FD 6E FF
	altd
	ld	h,#0x55		; 76 26 55
	altd
	ld	bc,#0x1234		; 76 01 34 12
	altd
	ld	de,0x1234		; 76 11 34 12
	altd
	ld	hl,#0		; 76 21 00 00
	altd
	ld	bc,(0x1234)		; 76 ED 4B 34 12
	altd
	ld	de,(0x1234)		; 76 ED 5B 34 12
	altd
	ld	hl,(0x1234)		; 76 2A 34 12
	altd
	ld	hl,(ix+1)		; 76 E4 01
	altd
	ld	hl,(hl+1)		; 76 DD E4 01
	altd
	ld	hl,(iy+1)		; 76 FD E4 01
	altd
	ld	hl,(sp+2)		; 76 C4 02
	altd
	ld	hl,ix		; 76 DD 7C
	altd
	ld	hl,iy		; 76 FD 7C
; ld with IOI.
	ioi
	ld	a,(bc)		; D3 0A
	ioi
	ld	(de),a		; D3 12
	ioi
	ld	a,(0x1234)		; D3 3A 34 12
	ioi
	ld	(0x1234),a		; D3 32 34 12
	ioi
	ld	a,(hl)		; D3 7E
	ioi
	ld	b,(ix+3)		; D3 DD 46 03
	ioi
	ld	c,(iy-3)		; D3 FD 4E FD
	ioi
	ld	sp,(0x1234)		; D3 ED 7B 34 12
	ioi
	ld	ix,(0x1234)		; D3 DD 2A 34 12
	ioi
	ld	hl,(ix+4)		; D3 E4 04
	ioi
	ld	hl,(hl+4)		; D3 DD E4 04
	ioi
	ld	(iy+4),hl		; D3 FD F4 04
	ioi
	ld	(0x1234),hl		; D3 22 34 12
	ioi
	ld	(0x1234),bc		; D3 ED 43 34 12
	ioi
	ld	(0x1234),iy		; D3 FD 22 34 12
	ioi
	ld	(hl),a		; D3 77
	ioi
	ld	(ix+5),e		; D3 DD 73 05
	ioi
	ld	(hl),#0x12		; D3 36 12
	ioi
	ld	(iy-5),0x34		; D3 FD 36 FB 34
; ld with IOE.
	ioe
	ld	a,(de)		; DB 1A
	ioe
	ld	(bc),a		; DB 02
	ioe
	ld	a,(0xFFFF)		; DB 3A FF FF
	ioe
	ld	(0),a		; DB 32 00 00
	ioe
	ld	l,(hl)		; DB 6E
	ioe
	ld	a,(ix-128)		; DB DD 7E 80
	ioe
	ld	de,(0x4000)		; DB ED 5B 00 40
	ioe
	ld	iy,(0x4000)		; DB FD 2A 00 40
	ioe
	ld	hl,(iy+0)		; DB FD E4 00
	ioe
	ld	(ix+0),hl		; DB F4 00
	ioe
	ld	(hl+2),hl		; DB DD F4 02
	ioe
	ld	(0x4000),de		; DB ED 53 00 40
	ioe
	ld	(0x4000),ix		; DB DD 22 00 40
	ioe
	ld	(ix+127),a		; DB DD 77 7F
	ioe
	ld	(ix+1),#0xFF		; DB DD 36 01 FF
; The other rows that take ALTD.
	altd
	djnz	.+3		; 76 10 01
	altd
	bit	7,a		; 76 CB 7F
	altd
	res	0,b		; 76 CB 80
	altd
	set	3,(hl)		; 76 CB DE
	altd
	inc	a		; 76 3C
	altd
	dec	(ix+1)		; 76 DD 35 01
	altd
	inc	hl		; 76 23
	altd
	add	a,b		; 76 80
	altd
	adc	a,#1		; 76 CE 01
	altd
	sbc	a,(hl)		; 76 9E
	altd
	add	hl,de		; 76 19
	altd
	sbc	hl,bc		; 76 ED 42
	altd
	and	hl,de		; 76 DC
	altd
	or	b		; 76 B0
	altd
	xor	a,#0x0F		; 76 EE 0F
	altd
	sub	(iy+2)		; 76 FD 96 02
	altd
	cp	a		; 76 BF
	altd
	ex	de,hl		; 76 EB
	altd
	ex	de',hl		; 76 E3
	altd
	ex	(sp),hl		; 76 ED 54
	altd
	pop	hl		; 76 E1
	altd
	pop	af		; 76 F1
	altd
	push	bc		; 76 C5
	altd
	rl	de		; 76 F3
	altd
	rr	hl		; 76 FC
	altd
	rlc	c		; 76 CB 01
	altd
	srl	(hl)		; 76 CB 3E
	altd
	ccf			; 76 3F
	altd
	cpl			; 76 2F
	altd
	rla			; 76 17
	altd
	rlca			; 76 07
	altd
	rra			; 76 1F
	altd
	rrca			; 76 0F
	altd
	scf			; 76 37
	altd
	neg			; 76 ED 44
	altd
	bool	hl		; 76 CC
; The other rows that take IOE and IOI.
	ioi
	bit	0,(hl)		; D3 CB 46
	ioe
	set	7,(ix+1)		; DB DD CB 01 FE
	ioi
	res	1,(iy-1)		; D3 FD CB FF 8E
	ioi
	inc	(hl)		; D3 34
	ioe
	dec	(ix+2)		; DB DD 35 02
	ioi
	add	a,(hl)		; D3 86
	ioe
	adc	(ix+1)		; DB DD 8E 01
	ioi
	sbc	a,(iy+1)		; D3 FD 9E 01
	ioi
	and	(hl)		; D3 A6
	ioe
	or	a,(ix+3)		; DB DD B6 03
	ioi
	xor	(hl)		; D3 AE
	ioe
	sub	a,(hl)		; DB 96
	ioi
	cp	(iy-4)		; D3 FD BE FC
	ioi
	rlc	(hl)		; D3 CB 06
	ioe
	sra	(ix+1)		; DB DD CB 01 2E
	ioi
	ldi			; D3 ED A0
	ioi
	ldir			; D3 ED B0
	ioe
	ldd			; DB ED A8
	ioe
	lddr			; DB ED B8
; Two prefixes before one row, in the order written.
	altd
	ioi
	ld	a,(hl)		; 76 D3 7E
	ioe
	altd
	ld	b,(ix+1)		; DB 76 DD 46 01
	ioi
	altd
	ioi
	inc	(hl)		; D3 76 34
	altd
	ioe
	ioi
	ld	a,(0x1234)		; 76 DB D3 3A 34 12
; A prefix and an instruction on one line; a prefix across .area.
	altd	ld a,c		; 76 79
	ioi
	.area	_DATA
	ld	(hl),a		; D3 77
	.area	_CODE
	altd
	ld	d,e		; 76 53
