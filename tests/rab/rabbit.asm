; Expected bytes: Rabbit 2000/3000 instruction reference, opcode tables (by hand) for the Rabbit forms; the Z80 rows the Rabbit keeps from a z80-unknown-coff-as -march=z80 listing of the same lines.
; Rabbit 2000 mode; .r3k selects the same instruction set (r3k.asm).
	.r2k
	ld b,b		; 40
	ld b,c		; 41
	ld b,d		; 42
	ld b,e		; 43
	ld b,h		; 44
	ld b,l		; 45
	ld b,a		; 47
	ld b,(hl)		; 46
	ld b,(ix+5)		; DD 46 05
	ld b,(iy-3)		; FD 46 FD
	ld (hl),b		; 70
	ld (ix+127),b		; DD 70 7F
	ld (iy-128),b		; FD 70 80
	ld b,0		; 06 00
	ld b,255		; 06 FF
	ld c,b		; 48
	ld c,c		; 49
	ld c,d		; 4A
	ld c,e		; 4B
	ld c,h		; 4C
	ld c,l		; 4D
	ld c,a		; 4F
	ld c,(hl)		; 4E
	ld c,(ix+5)		; DD 4E 05
	ld c,(iy-3)		; FD 4E FD
	ld (hl),c		; 71
	ld (ix+127),c		; DD 71 7F
	ld (iy-128),c		; FD 71 80
	ld c,0		; 0E 00
	ld c,255		; 0E FF
	ld d,b		; 50
	ld d,c		; 51
	ld d,d		; 52
	ld d,e		; 53
	ld d,h		; 54
	ld d,l		; 55
	ld d,a		; 57
	ld d,(hl)		; 56
	ld d,(ix+5)		; DD 56 05
	ld d,(iy-3)		; FD 56 FD
	ld (hl),d		; 72
	ld (ix+127),d		; DD 72 7F
	ld (iy-128),d		; FD 72 80
	ld d,0		; 16 00
	ld d,255		; 16 FF
	ld e,b		; 58
	ld e,c		; 59
	ld e,d		; 5A
	ld e,e		; 5B
	ld e,h		; 5C
	ld e,l		; 5D
	ld e,a		; 5F
	ld e,(hl)		; 5E
	ld e,(ix+5)		; DD 5E 05
	ld e,(iy-3)		; FD 5E FD
	ld (hl),e		; 73
	ld (ix+127),e		; DD 73 7F
	ld (iy-128),e		; FD 73 80
	ld e,0		; 1E 00
	ld e,255		; 1E FF
	ld h,b		; 60
	ld h,c		; 61
	ld h,d		; 62
	ld h,e		; 63
	ld h,h		; 64
	ld h,l		; 65
	ld h,a		; 67
	ld h,(hl)		; 66
	ld h,(ix+5)		; DD 66 05
	ld h,(iy-3)		; FD 66 FD
	ld (hl),h		; 74
	ld (ix+127),h		; DD 74 7F
	ld (iy-128),h		; FD 74 80
	ld h,0		; 26 00
	ld h,255		; 26 FF
	ld l,b		; 68
	ld l,c		; 69
	ld l,d		; 6A
	ld l,e		; 6B
	ld l,h		; 6C
	ld l,l		; 6D
	ld l,a		; 6F
	ld l,(hl)		; 6E
	ld l,(ix+5)		; DD 6E 05
	ld l,(iy-3)		; FD 6E FD
	ld (hl),l		; 75
	ld (ix+127),l		; DD 75 7F
	ld (iy-128),l		; FD 75 80
	ld l,0		; 2E 00
	ld l,255		; 2E FF
	ld a,b		; 78
	ld a,c		; 79
	ld a,d		; 7A
	ld a,e		; 7B
	ld a,h		; 7C
	ld a,l		; 7D
	ld a,a		; 7F
	ld a,(hl)		; 7E
	ld a,(ix+5)		; DD 7E 05
	ld a,(iy-3)		; FD 7E FD
	ld (hl),a		; 77
	ld (ix+127),a		; DD 77 7F
	ld (iy-128),a		; FD 77 80
	ld a,0		; 3E 00
	ld a,255		; 3E FF
	ld a,-1		; 3E FF
	ld a,-128		; 3E 80
	ld (hl),0x5A		; 36 5A
	ld (ix+1),0xA5		; DD 36 01 A5
	ld (iy-1),0x7F		; FD 36 FF 7F
	ld a,(bc)		; 0A
	ld a,(de)		; 1A
	ld a,(0x1234)		; 3A 34 12
	ld (bc),a		; 02
	ld (de),a		; 12
	ld (0x1234),a		; 32 34 12
	ld bc,0x1234		; 01 34 12
	ld bc,(0x5678)		; ED 4B 78 56
	ld (0x9ABC),bc		; ED 43 BC 9A
	ld de,0x1234		; 11 34 12
	ld de,(0x5678)		; ED 5B 78 56
	ld (0x9ABC),de		; ED 53 BC 9A
	ld hl,0x1234		; 21 34 12
	ld hl,(0x5678)		; 2A 78 56
	ld (0x9ABC),hl		; 22 BC 9A
	ld sp,0x1234		; 31 34 12
	ld sp,(0x5678)		; ED 7B 78 56
	ld (0x9ABC),sp		; ED 73 BC 9A
	ld ix,0x1234		; DD 21 34 12
	ld ix,(0x5678)		; DD 2A 78 56
	ld (0x9ABC),ix		; DD 22 BC 9A
	ld iy,0x1234		; FD 21 34 12
	ld iy,(0x5678)		; FD 2A 78 56
	ld (0x9ABC),iy		; FD 22 BC 9A
	ld bc,0		; 01 00 00
	ld de,0xFFFF		; 11 FF FF
	ld hl,-1		; 21 FF FF
	ld sp,hl		; F9
	ld sp,ix		; DD F9
	ld sp,iy		; FD F9
	push bc		; C5
	pop bc		; C1
	push de		; D5
	pop de		; D1
	push hl		; E5
	pop hl		; E1
	push af		; F5
	pop af		; F1
	push ix		; DD E5
	pop ix		; DD E1
	push iy		; FD E5
	pop iy		; FD E1
	ex de,hl		; EB
	ex af,af'		; 08
	exx		; D9
	add a,b		; 80
	add a,c		; 81
	add a,d		; 82
	add a,e		; 83
	add a,h		; 84
	add a,l		; 85
	add a,a		; 87
	add a,(hl)		; 86
	add a,(ix+5)		; DD 86 05
	add a,(iy-5)		; FD 86 FB
	add a,0x5A		; C6 5A
	add a,0		; C6 00
	add a,255		; C6 FF
	adc a,b		; 88
	adc a,c		; 89
	adc a,d		; 8A
	adc a,e		; 8B
	adc a,h		; 8C
	adc a,l		; 8D
	adc a,a		; 8F
	adc a,(hl)		; 8E
	adc a,(ix+5)		; DD 8E 05
	adc a,(iy-5)		; FD 8E FB
	adc a,0x5A		; CE 5A
	adc a,0		; CE 00
	adc a,255		; CE FF
	sub b		; 90
	sub c		; 91
	sub d		; 92
	sub e		; 93
	sub h		; 94
	sub l		; 95
	sub a		; 97
	sub (hl)		; 96
	sub (ix+5)		; DD 96 05
	sub (iy-5)		; FD 96 FB
	sub 0x5A		; D6 5A
	sub 0		; D6 00
	sub 255		; D6 FF
	sbc a,b		; 98
	sbc a,c		; 99
	sbc a,d		; 9A
	sbc a,e		; 9B
	sbc a,h		; 9C
	sbc a,l		; 9D
	sbc a,a		; 9F
	sbc a,(hl)		; 9E
	sbc a,(ix+5)		; DD 9E 05
	sbc a,(iy-5)		; FD 9E FB
	sbc a,0x5A		; DE 5A
	sbc a,0		; DE 00
	sbc a,255		; DE FF
	and b		; A0
	and c		; A1
	and d		; A2
	and e		; A3
	and h		; A4
	and l		; A5
	and a		; A7
	and (hl)		; A6
	and (ix+5)		; DD A6 05
	and (iy-5)		; FD A6 FB
	and 0x5A		; E6 5A
	and 0		; E6 00
	and 255		; E6 FF
	xor b		; A8
	xor c		; A9
	xor d		; AA
	xor e		; AB
	xor h		; AC
	xor l		; AD
	xor a		; AF
	xor (hl)		; AE
	xor (ix+5)		; DD AE 05
	xor (iy-5)		; FD AE FB
	xor 0x5A		; EE 5A
	xor 0		; EE 00
	xor 255		; EE FF
	or b		; B0
	or c		; B1
	or d		; B2
	or e		; B3
	or h		; B4
	or l		; B5
	or a		; B7
	or (hl)		; B6
	or (ix+5)		; DD B6 05
	or (iy-5)		; FD B6 FB
	or 0x5A		; F6 5A
	or 0		; F6 00
	or 255		; F6 FF
	cp b		; B8
	cp c		; B9
	cp d		; BA
	cp e		; BB
	cp h		; BC
	cp l		; BD
	cp a		; BF
	cp (hl)		; BE
	cp (ix+5)		; DD BE 05
	cp (iy-5)		; FD BE FB
	cp 0x5A		; FE 5A
	cp 0		; FE 00
	cp 255		; FE FF
	sub a,b		; 90
	sub a,0x12		; D6 12
	and a,b		; A0
	and a,0x12		; E6 12
	xor a,b		; A8
	xor a,0x12		; EE 12
	or a,b		; B0
	or a,0x12		; F6 12
	cp a,b		; B8
	cp a,0x12		; FE 12
	add b		; 80
	adc b		; 88
	sbc c		; 99
	inc b		; 04
	inc c		; 0C
	inc d		; 14
	inc e		; 1C
	inc h		; 24
	inc l		; 2C
	inc a		; 3C
	inc (hl)		; 34
	inc (ix+5)		; DD 34 05
	inc (iy-5)		; FD 34 FB
	inc bc		; 03
	inc de		; 13
	inc hl		; 23
	inc sp		; 33
	inc ix		; DD 23
	inc iy		; FD 23
	dec b		; 05
	dec c		; 0D
	dec d		; 15
	dec e		; 1D
	dec h		; 25
	dec l		; 2D
	dec a		; 3D
	dec (hl)		; 35
	dec (ix+5)		; DD 35 05
	dec (iy-5)		; FD 35 FB
	dec bc		; 0B
	dec de		; 1B
	dec hl		; 2B
	dec sp		; 3B
	dec ix		; DD 2B
	dec iy		; FD 2B
	add hl,bc		; 09
	adc hl,bc		; ED 4A
	sbc hl,bc		; ED 42
	add hl,de		; 19
	adc hl,de		; ED 5A
	sbc hl,de		; ED 52
	add hl,hl		; 29
	adc hl,hl		; ED 6A
	sbc hl,hl		; ED 62
	add hl,sp		; 39
	adc hl,sp		; ED 7A
	sbc hl,sp		; ED 72
	add ix,bc		; DD 09
	add ix,de		; DD 19
	add ix,ix		; DD 29
	add ix,sp		; DD 39
	add iy,bc		; FD 09
	add iy,de		; FD 19
	add iy,iy		; FD 29
	add iy,sp		; FD 39
	cpl		; 2F
	neg		; ED 44
	ccf		; 3F
	scf		; 37
	nop		; 00
	rlca		; 07
	rla		; 17
	rrca		; 0F
	rra		; 1F
	rlc b		; CB 00
	rlc c		; CB 01
	rlc d		; CB 02
	rlc e		; CB 03
	rlc h		; CB 04
	rlc l		; CB 05
	rlc a		; CB 07
	rlc (hl)		; CB 06
	rlc (ix+5)		; DD CB 05 06
	rlc (iy-5)		; FD CB FB 06
	rrc b		; CB 08
	rrc c		; CB 09
	rrc d		; CB 0A
	rrc e		; CB 0B
	rrc h		; CB 0C
	rrc l		; CB 0D
	rrc a		; CB 0F
	rrc (hl)		; CB 0E
	rrc (ix+5)		; DD CB 05 0E
	rrc (iy-5)		; FD CB FB 0E
	rl b		; CB 10
	rl c		; CB 11
	rl d		; CB 12
	rl e		; CB 13
	rl h		; CB 14
	rl l		; CB 15
	rl a		; CB 17
	rl (hl)		; CB 16
	rl (ix+5)		; DD CB 05 16
	rl (iy-5)		; FD CB FB 16
	rr b		; CB 18
	rr c		; CB 19
	rr d		; CB 1A
	rr e		; CB 1B
	rr h		; CB 1C
	rr l		; CB 1D
	rr a		; CB 1F
	rr (hl)		; CB 1E
	rr (ix+5)		; DD CB 05 1E
	rr (iy-5)		; FD CB FB 1E
	sla b		; CB 20
	sla c		; CB 21
	sla d		; CB 22
	sla e		; CB 23
	sla h		; CB 24
	sla l		; CB 25
	sla a		; CB 27
	sla (hl)		; CB 26
	sla (ix+5)		; DD CB 05 26
	sla (iy-5)		; FD CB FB 26
	sra b		; CB 28
	sra c		; CB 29
	sra d		; CB 2A
	sra e		; CB 2B
	sra h		; CB 2C
	sra l		; CB 2D
	sra a		; CB 2F
	sra (hl)		; CB 2E
	sra (ix+5)		; DD CB 05 2E
	sra (iy-5)		; FD CB FB 2E
	srl b		; CB 38
	srl c		; CB 39
	srl d		; CB 3A
	srl e		; CB 3B
	srl h		; CB 3C
	srl l		; CB 3D
	srl a		; CB 3F
	srl (hl)		; CB 3E
	srl (ix+5)		; DD CB 05 3E
	srl (iy-5)		; FD CB FB 3E
	bit 0,b		; CB 40
	bit 0,c		; CB 41
	bit 0,d		; CB 42
	bit 0,e		; CB 43
	bit 0,h		; CB 44
	bit 0,l		; CB 45
	bit 0,a		; CB 47
	bit 0,(hl)		; CB 46
	bit 0,(ix+5)		; DD CB 05 46
	bit 0,(iy-5)		; FD CB FB 46
	bit 1,(hl)		; CB 4E
	bit 1,c		; CB 49
	bit 2,(hl)		; CB 56
	bit 2,c		; CB 51
	bit 3,(hl)		; CB 5E
	bit 3,c		; CB 59
	bit 4,(hl)		; CB 66
	bit 4,c		; CB 61
	bit 5,(hl)		; CB 6E
	bit 5,c		; CB 69
	bit 6,(hl)		; CB 76
	bit 6,c		; CB 71
	bit 7,b		; CB 78
	bit 7,c		; CB 79
	bit 7,d		; CB 7A
	bit 7,e		; CB 7B
	bit 7,h		; CB 7C
	bit 7,l		; CB 7D
	bit 7,a		; CB 7F
	bit 7,(hl)		; CB 7E
	bit 7,(ix+5)		; DD CB 05 7E
	bit 7,(iy-5)		; FD CB FB 7E
	res 0,b		; CB 80
	res 0,c		; CB 81
	res 0,d		; CB 82
	res 0,e		; CB 83
	res 0,h		; CB 84
	res 0,l		; CB 85
	res 0,a		; CB 87
	res 0,(hl)		; CB 86
	res 0,(ix+5)		; DD CB 05 86
	res 0,(iy-5)		; FD CB FB 86
	res 1,(hl)		; CB 8E
	res 1,c		; CB 89
	res 2,(hl)		; CB 96
	res 2,c		; CB 91
	res 3,(hl)		; CB 9E
	res 3,c		; CB 99
	res 4,(hl)		; CB A6
	res 4,c		; CB A1
	res 5,(hl)		; CB AE
	res 5,c		; CB A9
	res 6,(hl)		; CB B6
	res 6,c		; CB B1
	res 7,b		; CB B8
	res 7,c		; CB B9
	res 7,d		; CB BA
	res 7,e		; CB BB
	res 7,h		; CB BC
	res 7,l		; CB BD
	res 7,a		; CB BF
	res 7,(hl)		; CB BE
	res 7,(ix+5)		; DD CB 05 BE
	res 7,(iy-5)		; FD CB FB BE
	set 0,b		; CB C0
	set 0,c		; CB C1
	set 0,d		; CB C2
	set 0,e		; CB C3
	set 0,h		; CB C4
	set 0,l		; CB C5
	set 0,a		; CB C7
	set 0,(hl)		; CB C6
	set 0,(ix+5)		; DD CB 05 C6
	set 0,(iy-5)		; FD CB FB C6
	set 1,(hl)		; CB CE
	set 1,c		; CB C9
	set 2,(hl)		; CB D6
	set 2,c		; CB D1
	set 3,(hl)		; CB DE
	set 3,c		; CB D9
	set 4,(hl)		; CB E6
	set 4,c		; CB E1
	set 5,(hl)		; CB EE
	set 5,c		; CB E9
	set 6,(hl)		; CB F6
	set 6,c		; CB F1
	set 7,b		; CB F8
	set 7,c		; CB F9
	set 7,d		; CB FA
	set 7,e		; CB FB
	set 7,h		; CB FC
	set 7,l		; CB FD
	set 7,a		; CB FF
	set 7,(hl)		; CB FE
	set 7,(ix+5)		; DD CB 05 FE
	set 7,(iy-5)		; FD CB FB FE
	jp 0x1234		; C3 34 12
	jp nz,0x1234		; C2 34 12
	jp z,0x1234		; CA 34 12
	jp nc,0x1234		; D2 34 12
	jp c,0x1234		; DA 34 12
	jp po,0x1234		; E2 34 12
	jp pe,0x1234		; EA 34 12
	jp p,0x1234		; F2 34 12
	jp m,0x1234		; FA 34 12
	jp (hl)		; E9
	jp (ix)		; DD E9
	jp (iy)		; FD E9
	call 0x1234		; CD 34 12
	ret		; C9
	ret nz		; C0
	ret z		; C8
	ret nc		; D0
	ret c		; D8
	ret po		; E0
	ret pe		; E8
	ret p		; F0
	ret m		; F8
	reti		; ED 4D
	rst 0x10		; D7
	rst 0x18		; DF
	rst 0x20		; E7
	rst 0x28		; EF
	rst 0x38		; FF
	ldi		; ED A0
	ldir		; ED B0
	ldd		; ED A8
	lddr		; ED B8
	jr .+129		; 18 7F
	jr .-126		; 18 80
	jr .+2		; 18 00
	djnz .+129		; 10 7F
	djnz .-126		; 10 80
	jr nz,.+129		; 20 7F
	jr z,.-126		; 28 80
	jr nc,.		; 30 FE
	jr c,.+10		; 38 08
; The Rabbit's own forms.
	ld	hl,(sp+0)		; C4 00
	ld	hl,(sp+255)		; C4 FF
	ld	hl,(sp)		; C4 00
	ld	hl,4(sp)		; C4 04
	ld	ix,(sp+4)		; DD C4 04
	ld	iy,(sp+0x80)		; FD C4 80
	ld	(sp+4),hl		; D4 04
	ld	(sp+255),ix		; DD D4 FF
	ld	(sp),iy		; FD D4 00
	ld	hl,(ix+5)		; E4 05
	ld	hl,(ix+127)		; E4 7F
	ld	hl,(ix-128)		; E4 80
	ld	hl,(ix)		; E4 00
	ld	hl,(hl+3)		; DD E4 03
	ld	hl,-2(hl)		; DD E4 FE
	ld	hl,(hl)		; DD E4 00
	ld	hl,(iy-1)		; FD E4 FF
	ld	hl,7(iy)		; FD E4 07
	ld	(ix+5),hl		; F4 05
	ld	(ix-128),hl		; F4 80
	ld	(hl+3),hl		; DD F4 03
	ld	(hl+127),hl		; DD F4 7F
	ld	(hl),hl		; DD F4 00
	ld	(iy+127),hl		; FD F4 7F
	ld	hl,ix		; DD 7C
	ld	hl,iy		; FD 7C
	ld	ix,hl		; DD 7D
	ld	iy,hl		; FD 7D
	ld	bc',bc		; ED 49
	ld	de',bc		; ED 59
	ld	hl',bc		; ED 69
	ld	bc',de		; ED 41
	ld	de',de		; ED 51
	ld	hl',de		; ED 61
	ld	iir,a		; ED 47
	ld	eir,a		; ED 4F
	ld	xpc,a		; ED 67
	ld	a,iir		; ED 57
	ld	a,eir		; ED 5F
	ld	a,xpc		; ED 77
	ld	a,(hl+0)		; 7E
	ld	(hl+0),b		; 70
	ld	a,#0x100		; 3E 00
	ld	a,#<0x1234		; 3E 34
	ld	a,<#0x1234		; 3E 34
	ld	a,>#0x1234		; 3E 12
	ex	(sp),hl		; ED 54
	ex	hl,(sp)		; ED 54
	ex	(sp),ix		; DD E3
	ex	iy,(sp)		; FD E3
	ex	de',hl		; E3
	ex	de,hl'		; 76 EB
	ex	de',hl'		; 76 E3
	ex	af',af		; 08
	add	sp,0		; 27 00
	add	sp,255		; 27 FF
	add	sp,#4		; 27 04
	and	hl,de		; DC
	and	ix,de		; DD DC
	and	iy,de		; FD DC
	or	hl,de		; EC
	or	ix,de		; DD EC
	or	iy,de		; FD EC
	bool	hl		; CC
	bool	ix		; DD CC
	bool	iy		; FD CC
	rl	de		; F3
	rr	de		; FB
	rr	hl		; FC
	rr	ix		; DD FC
	rr	iy		; FD FC
	mul			; F7
	ipset	0		; ED 46
	ipset	1		; ED 56
	ipset	2		; ED 4E
	ipset	3		; ED 5E
	ipres			; ED 5D
	lret			; ED 45
	push	ip		; ED 76
	pop	ip		; ED 7E
	ldp	(0x1234),hl		; ED 65 34 12
	ldp	(0x1234),ix		; DD 65 34 12
	ldp	(0x1234),iy		; FD 65 34 12
	ldp	hl,(0x5678)		; ED 6D 78 56
	ldp	ix,(0x5678)		; DD 6D 78 56
	ldp	iy,(0x5678)		; FD 6D 78 56
	ldp	(hl),hl		; ED 64
	ldp	(ix),hl		; DD 64
	ldp	(iy),hl		; FD 64
	ldp	hl,(hl)		; ED 6C
	ldp	hl,(ix)		; DD 6C
	ldp	hl,(iy)		; FD 6C
	lcall	0x12,0x3456		; CF 56 34 12
	lcall	0,0		; CF 00 00 00
	ljp	0xFF,0xFFFF		; C7 FF FF FF
	ljp	0x34,0x1200		; C7 00 12 34
	jp	nv,0x1234		; E2 34 12
	jp	v,0x1234		; EA 34 12
	ret	nv		; E0
	ret	v		; E8
	call	0		; CD 00 00
