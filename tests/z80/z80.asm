; Expected bytes: z80-unknown-coff-as -march=z80 (GNU as) listing of the same instructions, written
; there as (ix+d) for d(ix) and without '#'; relative branches worked by hand from the Z80 CPU
; User Manual (displacement = target - (address of the instruction + 2)).
Bc2	=	0x1B2
	ld b,b		; 40
	ld b,c		; 41
	ld b,d		; 42
	ld b,e		; 43
	ld b,h		; 44
	ld b,l		; 45
	ld b,a		; 47
	ld b,0x5A		; 06 5A
	ld b,(hl)		; 46
	ld (hl),b		; 70
	ld b,(ix+5)		; DD 46 05
	ld b,(iy-3)		; FD 46 FD
	ld (ix+127),b		; DD 70 7F
	ld (iy-128),b		; FD 70 80
	ld c,b		; 48
	ld c,c		; 49
	ld c,d		; 4A
	ld c,e		; 4B
	ld c,h		; 4C
	ld c,l		; 4D
	ld c,a		; 4F
	ld c,0x5A		; 0E 5A
	ld c,(hl)		; 4E
	ld (hl),c		; 71
	ld c,(ix+5)		; DD 4E 05
	ld c,(iy-3)		; FD 4E FD
	ld (ix+127),c		; DD 71 7F
	ld (iy-128),c		; FD 71 80
	ld d,b		; 50
	ld d,c		; 51
	ld d,d		; 52
	ld d,e		; 53
	ld d,h		; 54
	ld d,l		; 55
	ld d,a		; 57
	ld d,0x5A		; 16 5A
	ld d,(hl)		; 56
	ld (hl),d		; 72
	ld d,(ix+5)		; DD 56 05
	ld d,(iy-3)		; FD 56 FD
	ld (ix+127),d		; DD 72 7F
	ld (iy-128),d		; FD 72 80
	ld e,b		; 58
	ld e,c		; 59
	ld e,d		; 5A
	ld e,e		; 5B
	ld e,h		; 5C
	ld e,l		; 5D
	ld e,a		; 5F
	ld e,0x5A		; 1E 5A
	ld e,(hl)		; 5E
	ld (hl),e		; 73
	ld e,(ix+5)		; DD 5E 05
	ld e,(iy-3)		; FD 5E FD
	ld (ix+127),e		; DD 73 7F
	ld (iy-128),e		; FD 73 80
	ld h,b		; 60
	ld h,c		; 61
	ld h,d		; 62
	ld h,e		; 63
	ld h,h		; 64
	ld h,l		; 65
	ld h,a		; 67
	ld h,0x5A		; 26 5A
	ld h,(hl)		; 66
	ld (hl),h		; 74
	ld h,(ix+5)		; DD 66 05
	ld h,(iy-3)		; FD 66 FD
	ld (ix+127),h		; DD 74 7F
	ld (iy-128),h		; FD 74 80
	ld l,b		; 68
	ld l,c		; 69
	ld l,d		; 6A
	ld l,e		; 6B
	ld l,h		; 6C
	ld l,l		; 6D
	ld l,a		; 6F
	ld l,0x5A		; 2E 5A
	ld l,(hl)		; 6E
	ld (hl),l		; 75
	ld l,(ix+5)		; DD 6E 05
	ld l,(iy-3)		; FD 6E FD
	ld (ix+127),l		; DD 75 7F
	ld (iy-128),l		; FD 75 80
	ld a,b		; 78
	ld a,c		; 79
	ld a,d		; 7A
	ld a,e		; 7B
	ld a,h		; 7C
	ld a,l		; 7D
	ld a,a		; 7F
	ld a,0x5A		; 3E 5A
	ld a,(hl)		; 7E
	ld (hl),a		; 77
	ld a,(ix+5)		; DD 7E 05
	ld a,(iy-3)		; FD 7E FD
	ld (ix+127),a		; DD 77 7F
	ld (iy-128),a		; FD 77 80
	ld (hl),0xA5		; 36 A5
	ld (ix+2),0xFF		; DD 36 02 FF
	ld (iy-2),0		; FD 36 FE 00
	ld a,(bc)		; 0A
	ld a,(de)		; 1A
	ld a,(0x1234)		; 3A 34 12
	ld (bc),a		; 02
	ld (de),a		; 12
	ld (0x1234),a		; 32 34 12
	ld a,i		; ED 57
	ld a,r		; ED 5F
	ld i,a		; ED 47
	ld r,a		; ED 4F
	ld bc,0x1234		; 01 34 12
	ld bc,(0x5678)		; ED 4B 78 56
	ld (0x5678),bc		; ED 43 78 56
	ld de,0x1234		; 11 34 12
	ld de,(0x5678)		; ED 5B 78 56
	ld (0x5678),de		; ED 53 78 56
	ld hl,0x1234		; 21 34 12
	ld hl,(0x5678)		; 2A 78 56
	ld (0x5678),hl		; 22 78 56
	ld sp,0x1234		; 31 34 12
	ld sp,(0x5678)		; ED 7B 78 56
	ld (0x5678),sp		; ED 73 78 56
	ld ix,0x1234		; DD 21 34 12
	ld ix,(0x5678)		; DD 2A 78 56
	ld (0x5678),ix		; DD 22 78 56
	ld iy,0x1234		; FD 21 34 12
	ld iy,(0x5678)		; FD 2A 78 56
	ld (0x5678),iy		; FD 22 78 56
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
	ex (sp),hl		; E3
	ex (sp),ix		; DD E3
	ex (sp),iy		; FD E3
	ldi		; ED A0
	ldir		; ED B0
	ldd		; ED A8
	lddr		; ED B8
	cpi		; ED A1
	cpir		; ED B1
	cpd		; ED A9
	cpdr		; ED B9
	add a,b		; 80
	add a,c		; 81
	add a,d		; 82
	add a,e		; 83
	add a,h		; 84
	add a,l		; 85
	add a,a		; 87
	add a,0x7F		; C6 7F
	add a,(hl)		; 86
	add a,(ix+1)		; DD 86 01
	add a,(iy-1)		; FD 86 FF
	adc a,b		; 88
	adc a,c		; 89
	adc a,d		; 8A
	adc a,e		; 8B
	adc a,h		; 8C
	adc a,l		; 8D
	adc a,a		; 8F
	adc a,0x7F		; CE 7F
	adc a,(hl)		; 8E
	adc a,(ix+1)		; DD 8E 01
	adc a,(iy-1)		; FD 8E FF
	sub b		; 90
	sub c		; 91
	sub d		; 92
	sub e		; 93
	sub h		; 94
	sub l		; 95
	sub a		; 97
	sub 0x7F		; D6 7F
	sub (hl)		; 96
	sub (ix+1)		; DD 96 01
	sub (iy-1)		; FD 96 FF
	sbc a,b		; 98
	sbc a,c		; 99
	sbc a,d		; 9A
	sbc a,e		; 9B
	sbc a,h		; 9C
	sbc a,l		; 9D
	sbc a,a		; 9F
	sbc a,0x7F		; DE 7F
	sbc a,(hl)		; 9E
	sbc a,(ix+1)		; DD 9E 01
	sbc a,(iy-1)		; FD 9E FF
	and b		; A0
	and c		; A1
	and d		; A2
	and e		; A3
	and h		; A4
	and l		; A5
	and a		; A7
	and 0x7F		; E6 7F
	and (hl)		; A6
	and (ix+1)		; DD A6 01
	and (iy-1)		; FD A6 FF
	xor b		; A8
	xor c		; A9
	xor d		; AA
	xor e		; AB
	xor h		; AC
	xor l		; AD
	xor a		; AF
	xor 0x7F		; EE 7F
	xor (hl)		; AE
	xor (ix+1)		; DD AE 01
	xor (iy-1)		; FD AE FF
	or b		; B0
	or c		; B1
	or d		; B2
	or e		; B3
	or h		; B4
	or l		; B5
	or a		; B7
	or 0x7F		; F6 7F
	or (hl)		; B6
	or (ix+1)		; DD B6 01
	or (iy-1)		; FD B6 FF
	cp b		; B8
	cp c		; B9
	cp d		; BA
	cp e		; BB
	cp h		; BC
	cp l		; BD
	cp a		; BF
	cp 0x7F		; FE 7F
	cp (hl)		; BE
	cp (ix+1)		; DD BE 01
	cp (iy-1)		; FD BE FF
	inc b		; 04
	inc c		; 0C
	inc d		; 14
	inc e		; 1C
	inc h		; 24
	inc l		; 2C
	inc a		; 3C
	inc (hl)		; 34
	inc (ix+4)		; DD 34 04
	inc (iy-4)		; FD 34 FC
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
	dec (ix+4)		; DD 35 04
	dec (iy-4)		; FD 35 FC
	dec bc		; 0B
	dec de		; 1B
	dec hl		; 2B
	dec sp		; 3B
	dec ix		; DD 2B
	dec iy		; FD 2B
	daa		; 27
	cpl		; 2F
	neg		; ED 44
	ccf		; 3F
	scf		; 37
	nop		; 00
	halt		; 76
	di		; F3
	ei		; FB
	im 0		; ED 46
	im 1		; ED 56
	im 2		; ED 5E
	add hl,bc		; 09
	add hl,de		; 19
	add hl,hl		; 29
	add hl,sp		; 39
	adc hl,bc		; ED 4A
	adc hl,de		; ED 5A
	adc hl,hl		; ED 6A
	adc hl,sp		; ED 7A
	sbc hl,bc		; ED 42
	sbc hl,de		; ED 52
	sbc hl,hl		; ED 62
	sbc hl,sp		; ED 72
	add ix,bc		; DD 09
	add ix,de		; DD 19
	add ix,ix		; DD 29
	add ix,sp		; DD 39
	add iy,bc		; FD 09
	add iy,de		; FD 19
	add iy,iy		; FD 29
	add iy,sp		; FD 39
	rlca		; 07
	rla		; 17
	rrca		; 0F
	rra		; 1F
	rld		; ED 6F
	rrd		; ED 67
	rlc b		; CB 00
	rlc c		; CB 01
	rlc d		; CB 02
	rlc e		; CB 03
	rlc h		; CB 04
	rlc l		; CB 05
	rlc a		; CB 07
	rlc (hl)		; CB 06
	rlc (ix+6)		; DD CB 06 06
	rlc (iy-6)		; FD CB FA 06
	rl b		; CB 10
	rl c		; CB 11
	rl d		; CB 12
	rl e		; CB 13
	rl h		; CB 14
	rl l		; CB 15
	rl a		; CB 17
	rl (hl)		; CB 16
	rl (ix+6)		; DD CB 06 16
	rl (iy-6)		; FD CB FA 16
	rrc b		; CB 08
	rrc c		; CB 09
	rrc d		; CB 0A
	rrc e		; CB 0B
	rrc h		; CB 0C
	rrc l		; CB 0D
	rrc a		; CB 0F
	rrc (hl)		; CB 0E
	rrc (ix+6)		; DD CB 06 0E
	rrc (iy-6)		; FD CB FA 0E
	rr b		; CB 18
	rr c		; CB 19
	rr d		; CB 1A
	rr e		; CB 1B
	rr h		; CB 1C
	rr l		; CB 1D
	rr a		; CB 1F
	rr (hl)		; CB 1E
	rr (ix+6)		; DD CB 06 1E
	rr (iy-6)		; FD CB FA 1E
	sla b		; CB 20
	sla c		; CB 21
	sla d		; CB 22
	sla e		; CB 23
	sla h		; CB 24
	sla l		; CB 25
	sla a		; CB 27
	sla (hl)		; CB 26
	sla (ix+6)		; DD CB 06 26
	sla (iy-6)		; FD CB FA 26
	sra b		; CB 28
	sra c		; CB 29
	sra d		; CB 2A
	sra e		; CB 2B
	sra h		; CB 2C
	sra l		; CB 2D
	sra a		; CB 2F
	sra (hl)		; CB 2E
	sra (ix+6)		; DD CB 06 2E
	sra (iy-6)		; FD CB FA 2E
	srl b		; CB 38
	srl c		; CB 39
	srl d		; CB 3A
	srl e		; CB 3B
	srl h		; CB 3C
	srl l		; CB 3D
	srl a		; CB 3F
	srl (hl)		; CB 3E
	srl (ix+6)		; DD CB 06 3E
	srl (iy-6)		; FD CB FA 3E
	bit 0,b		; CB 40
	bit 0,c		; CB 41
	bit 0,d		; CB 42
	bit 0,e		; CB 43
	bit 0,h		; CB 44
	bit 0,l		; CB 45
	bit 0,a		; CB 47
	bit 0,(hl)		; CB 46
	bit 0,(ix+0)		; DD CB 00 46
	bit 0,(iy-1)		; FD CB FF 46
	bit 1,b		; CB 48
	bit 1,c		; CB 49
	bit 1,d		; CB 4A
	bit 1,e		; CB 4B
	bit 1,h		; CB 4C
	bit 1,l		; CB 4D
	bit 1,a		; CB 4F
	bit 1,(hl)		; CB 4E
	bit 1,(ix+1)		; DD CB 01 4E
	bit 1,(iy-2)		; FD CB FE 4E
	bit 2,b		; CB 50
	bit 2,c		; CB 51
	bit 2,d		; CB 52
	bit 2,e		; CB 53
	bit 2,h		; CB 54
	bit 2,l		; CB 55
	bit 2,a		; CB 57
	bit 2,(hl)		; CB 56
	bit 2,(ix+2)		; DD CB 02 56
	bit 2,(iy-3)		; FD CB FD 56
	bit 3,b		; CB 58
	bit 3,c		; CB 59
	bit 3,d		; CB 5A
	bit 3,e		; CB 5B
	bit 3,h		; CB 5C
	bit 3,l		; CB 5D
	bit 3,a		; CB 5F
	bit 3,(hl)		; CB 5E
	bit 3,(ix+3)		; DD CB 03 5E
	bit 3,(iy-4)		; FD CB FC 5E
	bit 4,b		; CB 60
	bit 4,c		; CB 61
	bit 4,d		; CB 62
	bit 4,e		; CB 63
	bit 4,h		; CB 64
	bit 4,l		; CB 65
	bit 4,a		; CB 67
	bit 4,(hl)		; CB 66
	bit 4,(ix+4)		; DD CB 04 66
	bit 4,(iy-5)		; FD CB FB 66
	bit 5,b		; CB 68
	bit 5,c		; CB 69
	bit 5,d		; CB 6A
	bit 5,e		; CB 6B
	bit 5,h		; CB 6C
	bit 5,l		; CB 6D
	bit 5,a		; CB 6F
	bit 5,(hl)		; CB 6E
	bit 5,(ix+5)		; DD CB 05 6E
	bit 5,(iy-6)		; FD CB FA 6E
	bit 6,b		; CB 70
	bit 6,c		; CB 71
	bit 6,d		; CB 72
	bit 6,e		; CB 73
	bit 6,h		; CB 74
	bit 6,l		; CB 75
	bit 6,a		; CB 77
	bit 6,(hl)		; CB 76
	bit 6,(ix+6)		; DD CB 06 76
	bit 6,(iy-7)		; FD CB F9 76
	bit 7,b		; CB 78
	bit 7,c		; CB 79
	bit 7,d		; CB 7A
	bit 7,e		; CB 7B
	bit 7,h		; CB 7C
	bit 7,l		; CB 7D
	bit 7,a		; CB 7F
	bit 7,(hl)		; CB 7E
	bit 7,(ix+7)		; DD CB 07 7E
	bit 7,(iy-8)		; FD CB F8 7E
	set 0,b		; CB C0
	set 0,c		; CB C1
	set 0,d		; CB C2
	set 0,e		; CB C3
	set 0,h		; CB C4
	set 0,l		; CB C5
	set 0,a		; CB C7
	set 0,(hl)		; CB C6
	set 0,(ix+0)		; DD CB 00 C6
	set 0,(iy-1)		; FD CB FF C6
	set 1,b		; CB C8
	set 1,c		; CB C9
	set 1,d		; CB CA
	set 1,e		; CB CB
	set 1,h		; CB CC
	set 1,l		; CB CD
	set 1,a		; CB CF
	set 1,(hl)		; CB CE
	set 1,(ix+1)		; DD CB 01 CE
	set 1,(iy-2)		; FD CB FE CE
	set 2,b		; CB D0
	set 2,c		; CB D1
	set 2,d		; CB D2
	set 2,e		; CB D3
	set 2,h		; CB D4
	set 2,l		; CB D5
	set 2,a		; CB D7
	set 2,(hl)		; CB D6
	set 2,(ix+2)		; DD CB 02 D6
	set 2,(iy-3)		; FD CB FD D6
	set 3,b		; CB D8
	set 3,c		; CB D9
	set 3,d		; CB DA
	set 3,e		; CB DB
	set 3,h		; CB DC
	set 3,l		; CB DD
	set 3,a		; CB DF
	set 3,(hl)		; CB DE
	set 3,(ix+3)		; DD CB 03 DE
	set 3,(iy-4)		; FD CB FC DE
	set 4,b		; CB E0
	set 4,c		; CB E1
	set 4,d		; CB E2
	set 4,e		; CB E3
	set 4,h		; CB E4
	set 4,l		; CB E5
	set 4,a		; CB E7
	set 4,(hl)		; CB E6
	set 4,(ix+4)		; DD CB 04 E6
	set 4,(iy-5)		; FD CB FB E6
	set 5,b		; CB E8
	set 5,c		; CB E9
	set 5,d		; CB EA
	set 5,e		; CB EB
	set 5,h		; CB EC
	set 5,l		; CB ED
	set 5,a		; CB EF
	set 5,(hl)		; CB EE
	set 5,(ix+5)		; DD CB 05 EE
	set 5,(iy-6)		; FD CB FA EE
	set 6,b		; CB F0
	set 6,c		; CB F1
	set 6,d		; CB F2
	set 6,e		; CB F3
	set 6,h		; CB F4
	set 6,l		; CB F5
	set 6,a		; CB F7
	set 6,(hl)		; CB F6
	set 6,(ix+6)		; DD CB 06 F6
	set 6,(iy-7)		; FD CB F9 F6
	set 7,b		; CB F8
	set 7,c		; CB F9
	set 7,d		; CB FA
	set 7,e		; CB FB
	set 7,h		; CB FC
	set 7,l		; CB FD
	set 7,a		; CB FF
	set 7,(hl)		; CB FE
	set 7,(ix+7)		; DD CB 07 FE
	set 7,(iy-8)		; FD CB F8 FE
	res 0,b		; CB 80
	res 0,c		; CB 81
	res 0,d		; CB 82
	res 0,e		; CB 83
	res 0,h		; CB 84
	res 0,l		; CB 85
	res 0,a		; CB 87
	res 0,(hl)		; CB 86
	res 0,(ix+0)		; DD CB 00 86
	res 0,(iy-1)		; FD CB FF 86
	res 1,b		; CB 88
	res 1,c		; CB 89
	res 1,d		; CB 8A
	res 1,e		; CB 8B
	res 1,h		; CB 8C
	res 1,l		; CB 8D
	res 1,a		; CB 8F
	res 1,(hl)		; CB 8E
	res 1,(ix+1)		; DD CB 01 8E
	res 1,(iy-2)		; FD CB FE 8E
	res 2,b		; CB 90
	res 2,c		; CB 91
	res 2,d		; CB 92
	res 2,e		; CB 93
	res 2,h		; CB 94
	res 2,l		; CB 95
	res 2,a		; CB 97
	res 2,(hl)		; CB 96
	res 2,(ix+2)		; DD CB 02 96
	res 2,(iy-3)		; FD CB FD 96
	res 3,b		; CB 98
	res 3,c		; CB 99
	res 3,d		; CB 9A
	res 3,e		; CB 9B
	res 3,h		; CB 9C
	res 3,l		; CB 9D
	res 3,a		; CB 9F
	res 3,(hl)		; CB 9E
	res 3,(ix+3)		; DD CB 03 9E
	res 3,(iy-4)		; FD CB FC 9E
	res 4,b		; CB A0
	res 4,c		; CB A1
	res 4,d		; CB A2
	res 4,e		; CB A3
	res 4,h		; CB A4
	res 4,l		; CB A5
	res 4,a		; CB A7
	res 4,(hl)		; CB A6
	res 4,(ix+4)		; DD CB 04 A6
	res 4,(iy-5)		; FD CB FB A6
	res 5,b		; CB A8
	res 5,c		; CB A9
	res 5,d		; CB AA
	res 5,e		; CB AB
	res 5,h		; CB AC
	res 5,l		; CB AD
	res 5,a		; CB AF
	res 5,(hl)		; CB AE
	res 5,(ix+5)		; DD CB 05 AE
	res 5,(iy-6)		; FD CB FA AE
	res 6,b		; CB B0
	res 6,c		; CB B1
	res 6,d		; CB B2
	res 6,e		; CB B3
	res 6,h		; CB B4
	res 6,l		; CB B5
	res 6,a		; CB B7
	res 6,(hl)		; CB B6
	res 6,(ix+6)		; DD CB 06 B6
	res 6,(iy-7)		; FD CB F9 B6
	res 7,b		; CB B8
	res 7,c		; CB B9
	res 7,d		; CB BA
	res 7,e		; CB BB
	res 7,h		; CB BC
	res 7,l		; CB BD
	res 7,a		; CB BF
	res 7,(hl)		; CB BE
	res 7,(ix+7)		; DD CB 07 BE
	res 7,(iy-8)		; FD CB F8 BE
	jp 0x1234		; C3 34 12
	jp nz,0x1234		; C2 34 12
	call nz,0x4321		; C4 21 43
	ret nz		; C0
	jp z,0x1234		; CA 34 12
	call z,0x4321		; CC 21 43
	ret z		; C8
	jp nc,0x1234		; D2 34 12
	call nc,0x4321		; D4 21 43
	ret nc		; D0
	jp c,0x1234		; DA 34 12
	call c,0x4321		; DC 21 43
	ret c		; D8
	jp po,0x1234		; E2 34 12
	call po,0x4321		; E4 21 43
	ret po		; E0
	jp pe,0x1234		; EA 34 12
	call pe,0x4321		; EC 21 43
	ret pe		; E8
	jp p,0x1234		; F2 34 12
	call p,0x4321		; F4 21 43
	ret p		; F0
	jp m,0x1234		; FA 34 12
	call m,0x4321		; FC 21 43
	ret m		; F8
	jp (hl)		; E9
	jp (ix)		; DD E9
	jp (iy)		; FD E9
	call 0x4321		; CD 21 43
	ret		; C9
	reti		; ED 4D
	retn		; ED 45
	rst 0x00		; C7
	rst 0x08		; CF
	rst 0x10		; D7
	rst 0x18		; DF
	rst 0x20		; E7
	rst 0x28		; EF
	rst 0x30		; F7
	rst 0x38		; FF
	in a,(0x12)		; DB 12
	out (0x34),a		; D3 34
	in b,(c)		; ED 40
	out (c),b		; ED 41
	in c,(c)		; ED 48
	out (c),c		; ED 49
	in d,(c)		; ED 50
	out (c),d		; ED 51
	in e,(c)		; ED 58
	out (c),e		; ED 59
	in h,(c)		; ED 60
	out (c),h		; ED 61
	in l,(c)		; ED 68
	out (c),l		; ED 69
	in a,(c)		; ED 78
	out (c),a		; ED 79
	ini		; ED A2
	inir		; ED B2
	ind		; ED AA
	indr		; ED BA
	outi		; ED A3
	otir		; ED B3
	outd		; ED AB
	otdr		; ED BB
	ld a,#0x5A		; 3E 5A
	ld a,#0		; 3E 00
	ld a,#0xFF		; 3E FF
	ld a,#-1		; 3E FF
	ld a,-128		; 3E 80
	ld hl,#0xFFFF		; 21 FF FF
	ld de,#-1		; 11 FF FF
	ld a,<#0x1234		; 3E 34
	ld a,>#0x1234		; 3E 12
	ld a, < #0xABCD		; 3E CD
	ld b,5(ix)		; DD 46 05
	ld -3(iy),c		; FD 71 FD
	ld 2(ix),#0x11		; DD 36 02 11
	ld a,(ix)		; DD 7E 00
	ld (iy),a		; FD 77 00
	ld a,(ix-0x80)		; DD 7E 80
	ld e,127(iy)		; FD 5E 7F
	ld h,-128(ix)		; DD 66 80
	bit 3,4(iy)		; FD CB 04 5E
	set 0,127(ix)		; DD CB 7F C6
	res 7,-128(iy)		; FD CB 80 BE
	rl -6(ix)		; DD CB FA 16
	srl 0(iy)		; FD CB 00 3E
	inc 0(iy)		; FD 34 00
	dec 9(ix)		; DD 35 09
	add a,1(ix)		; DD 86 01
	cp -1(iy)		; FD BE FF
	xor a,(ix+3)		; DD AE 03
	add b		; 80
	adc #5		; CE 05
	sbc (hl)		; 9E
	add 2(iy)		; FD 86 02
	sub a,c		; 91
	and a,#5		; E6 05
	or a,(hl)		; B6
	cp a,#-1		; FE FF
	xor #0		; EE 00
	rlc a,b		; CB 00
	sla a,(hl)		; CB 26
	ex af,af		; 08
	ex af',af		; 08
	ex af',af'		; 08
	jp (ix+0)		; DD E9
	jp 0(iy)		; FD E9
	out (0xFF),a		; D3 FF
	in a,(0)		; DB 00
	im 2-1		; ED 56
	rst 8*7		; FF
	bit 2*3+1,a		; CB 7F
	ld sp,#0x8000		; 31 00 80
	ld ix,(0xFFFF)		; DD 2A FF FF
	ld (0),iy		; FD 22 00 00
	LD A,(IX+1)		; DD 7E 01
	Ld Hl,Bc2		; 21 B2 01
	nop nop		; 00 00
; Relative branches at both ends of the range, backward and forward.
jb1:	.ds	126
	jr	jb1		; 18 80
jb2:	.ds	126
	djnz	jb2		; 10 80
	jr	jf1		; 18 7F
	.ds	127
jf1:	djnz	jf2		; 10 7F
	.ds	127
jf2:	jr	nz,.		; 20 FE
	jr	z,.+2		; 28 00
	jr	nc,.+129	; 30 7F
	jr	c,.-126		; 38 80
	djnz	.		; 10 FE
	jr	.+129		; 18 7F
