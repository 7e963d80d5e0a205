; Expected bytes: z80-unknown-coff-as -march=ez80+adl (GNU as, ADL mode) listing of the same instructions,
; written there as (ix+d) for d(ix), without '#' and with 'a,' before ALU operands.
	.adl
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
	ld a,#0		; 3E 00
	ld a,#255		; 3E FF
	ld a,#-1		; 3E FF
	ld a,#-128		; 3E 80
	ld a,5(ix)		; DD 7E 05
	ld 7(iy),a		; FD 77 07
	ld a,(ix)		; DD 7E 00
	ld (hl),#0x12		; 36 12
	ld (ix+1),#0x34		; DD 36 01 34
	ld (iy-1),0x56		; FD 36 FF 56
	ld a,(bc)		; 0A
	ld a,(de)		; 1A
	ld (bc),a		; 02
	ld (de),a		; 12
	ld a,(0x123456)		; 3A 56 34 12
	ld (0x123456),a		; 32 56 34 12
	ld bc,#0x123456		; 01 56 34 12
	ld bc,(0x123456)		; ED 4B 56 34 12
	ld (0x123456),bc		; ED 43 56 34 12
	ld de,#0x123456		; 11 56 34 12
	ld de,(0x123456)		; ED 5B 56 34 12
	ld (0x123456),de		; ED 53 56 34 12
	ld hl,#0x123456		; 21 56 34 12
	ld hl,(0x123456)		; 2A 56 34 12
	ld (0x123456),hl		; 22 56 34 12
	ld sp,#0x123456		; 31 56 34 12
	ld sp,(0x123456)		; ED 7B 56 34 12
	ld (0x123456),sp		; ED 73 56 34 12
	ld ix,#0x123456		; DD 21 56 34 12
	ld ix,(0x123456)		; DD 2A 56 34 12
	ld (0x123456),ix		; DD 22 56 34 12
	ld iy,#0x123456		; FD 21 56 34 12
	ld iy,(0x123456)		; FD 2A 56 34 12
	ld (0x123456),iy		; FD 22 56 34 12
	ld hl,#0		; 21 00 00 00
	ld hl,#0xFFFFFF		; 21 FF FF FF
	ld de,#-1		; 11 FF FF FF
	ld sp,hl		; F9
	ld sp,ix		; DD F9
	ld sp,iy		; FD F9
	ld i,a		; ED 47
	ld r,a		; ED 4F
	ld a,i		; ED 57
	ld a,r		; ED 5F
	ld mb,a		; ED 6D
	ld a,mb		; ED 6E
	ld i,hl		; ED C7
	ld hl,i		; ED D7
	ld bc,(hl)		; ED 07
	ld (hl),bc		; ED 0F
	ld bc,(ix+5)		; DD 07 05
	ld bc,(iy-6)		; FD 07 FA
	ld (ix-7),bc		; DD 0F F9
	ld (iy+8),bc		; FD 0F 08
	ld de,(hl)		; ED 17
	ld (hl),de		; ED 1F
	ld de,(ix+5)		; DD 17 05
	ld de,(iy-6)		; FD 17 FA
	ld (ix-7),de		; DD 1F F9
	ld (iy+8),de		; FD 1F 08
	ld hl,(hl)		; ED 27
	ld (hl),hl		; ED 2F
	ld hl,(ix+5)		; DD 27 05
	ld hl,(iy-6)		; FD 27 FA
	ld (ix-7),hl		; DD 2F F9
	ld (iy+8),hl		; FD 2F 08
	ld ix,(hl)		; ED 37
	ld (hl),ix		; ED 3F
	ld ix,(ix+5)		; DD 37 05
	ld ix,(iy-6)		; FD 31 FA
	ld (ix-7),ix		; DD 3F F9
	ld (iy+8),ix		; FD 3E 08
	ld iy,(hl)		; ED 31
	ld (hl),iy		; ED 3E
	ld iy,(ix+5)		; DD 31 05
	ld iy,(iy-6)		; FD 37 FA
	ld (ix-7),iy		; DD 3E F9
	ld (iy+8),iy		; FD 3F 08
	ld ixh,b		; DD 60
	ld b,ixh		; DD 44
	ld ixh,c		; DD 61
	ld c,ixh		; DD 4C
	ld ixh,d		; DD 62
	ld d,ixh		; DD 54
	ld ixh,e		; DD 63
	ld e,ixh		; DD 5C
	ld ixh,a		; DD 67
	ld a,ixh		; DD 7C
	ld ixh,ixh		; DD 64
	ld ixh,ixl		; DD 65
	ld ixh,#0x12		; DD 26 12
	ld ixl,b		; DD 68
	ld b,ixl		; DD 45
	ld ixl,c		; DD 69
	ld c,ixl		; DD 4D
	ld ixl,d		; DD 6A
	ld d,ixl		; DD 55
	ld ixl,e		; DD 6B
	ld e,ixl		; DD 5D
	ld ixl,a		; DD 6F
	ld a,ixl		; DD 7D
	ld ixl,ixh		; DD 6C
	ld ixl,ixl		; DD 6D
	ld ixl,#0x12		; DD 2E 12
	ld iyh,b		; FD 60
	ld b,iyh		; FD 44
	ld iyh,c		; FD 61
	ld c,iyh		; FD 4C
	ld iyh,d		; FD 62
	ld d,iyh		; FD 54
	ld iyh,e		; FD 63
	ld e,iyh		; FD 5C
	ld iyh,a		; FD 67
	ld a,iyh		; FD 7C
	ld iyh,iyh		; FD 64
	ld iyh,iyl		; FD 65
	ld iyh,#0x12		; FD 26 12
	ld iyl,b		; FD 68
	ld b,iyl		; FD 45
	ld iyl,c		; FD 69
	ld c,iyl		; FD 4D
	ld iyl,d		; FD 6A
	ld d,iyl		; FD 55
	ld iyl,e		; FD 6B
	ld e,iyl		; FD 5D
	ld iyl,a		; FD 6F
	ld a,iyl		; FD 7D
	ld iyl,iyh		; FD 6C
	ld iyl,iyl		; FD 6D
	ld iyl,#0x12		; FD 2E 12
	call 0x123456		; CD 56 34 12
	call nz,0x123456		; C4 56 34 12
	call z,0x123456		; CC 56 34 12
	call nc,0x123456		; D4 56 34 12
	call c,0x123456		; DC 56 34 12
	call po,0x123456		; E4 56 34 12
	call pe,0x123456		; EC 56 34 12
	call p,0x123456		; F4 56 34 12
	call m,0x123456		; FC 56 34 12
	jp 0x123456		; C3 56 34 12
	jp nz,0x123456		; C2 56 34 12
	jp z,0x123456		; CA 56 34 12
	jp nc,0x123456		; D2 56 34 12
	jp c,0x123456		; DA 56 34 12
	jp po,0x123456		; E2 56 34 12
	jp pe,0x123456		; EA 56 34 12
	jp p,0x123456		; F2 56 34 12
	jp m,0x123456		; FA 56 34 12
	jp (hl)		; E9
	jp (ix)		; DD E9
	jp (iy)		; FD E9
	jr .+2		; 18 00
	jr .+129		; 18 7F
	jr .-126		; 18 80
	jr nz,.+129		; 20 7F
	jr nz,.-126		; 20 80
	jr z,.+129		; 28 7F
	jr z,.-126		; 28 80
	jr nc,.+129		; 30 7F
	jr nc,.-126		; 30 80
	jr c,.+129		; 38 7F
	jr c,.-126		; 38 80
	djnz .+129		; 10 7F
	djnz .-126		; 10 80
	djnz .		; 10 FE
	ret		; C9
	ret nz		; C0
	ret z		; C8
	ret nc		; D0
	ret c		; D8
	ret po		; E0
	ret pe		; E8
	ret p		; F0
	ret m		; F8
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
	bit 1,b		; CB 48
	bit 1,c		; CB 49
	bit 1,d		; CB 4A
	bit 1,e		; CB 4B
	bit 1,h		; CB 4C
	bit 1,l		; CB 4D
	bit 1,a		; CB 4F
	bit 1,(hl)		; CB 4E
	bit 1,(ix+5)		; DD CB 05 4E
	bit 1,(iy-5)		; FD CB FB 4E
	bit 2,b		; CB 50
	bit 2,c		; CB 51
	bit 2,d		; CB 52
	bit 2,e		; CB 53
	bit 2,h		; CB 54
	bit 2,l		; CB 55
	bit 2,a		; CB 57
	bit 2,(hl)		; CB 56
	bit 2,(ix+5)		; DD CB 05 56
	bit 2,(iy-5)		; FD CB FB 56
	bit 3,b		; CB 58
	bit 3,c		; CB 59
	bit 3,d		; CB 5A
	bit 3,e		; CB 5B
	bit 3,h		; CB 5C
	bit 3,l		; CB 5D
	bit 3,a		; CB 5F
	bit 3,(hl)		; CB 5E
	bit 3,(ix+5)		; DD CB 05 5E
	bit 3,(iy-5)		; FD CB FB 5E
	bit 4,b		; CB 60
	bit 4,c		; CB 61
	bit 4,d		; CB 62
	bit 4,e		; CB 63
	bit 4,h		; CB 64
	bit 4,l		; CB 65
	bit 4,a		; CB 67
	bit 4,(hl)		; CB 66
	bit 4,(ix+5)		; DD CB 05 66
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
	bit 5,(iy-5)		; FD CB FB 6E
	bit 6,b		; CB 70
	bit 6,c		; CB 71
	bit 6,d		; CB 72
	bit 6,e		; CB 73
	bit 6,h		; CB 74
	bit 6,l		; CB 75
	bit 6,a		; CB 77
	bit 6,(hl)		; CB 76
	bit 6,(ix+5)		; DD CB 05 76
	bit 6,(iy-5)		; FD CB FB 76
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
	res 1,b		; CB 88
	res 1,c		; CB 89
	res 1,d		; CB 8A
	res 1,e		; CB 8B
	res 1,h		; CB 8C
	res 1,l		; CB 8D
	res 1,a		; CB 8F
	res 1,(hl)		; CB 8E
	res 1,(ix+5)		; DD CB 05 8E
	res 1,(iy-5)		; FD CB FB 8E
	res 2,b		; CB 90
	res 2,c		; CB 91
	res 2,d		; CB 92
	res 2,e		; CB 93
	res 2,h		; CB 94
	res 2,l		; CB 95
	res 2,a		; CB 97
	res 2,(hl)		; CB 96
	res 2,(ix+5)		; DD CB 05 96
	res 2,(iy-5)		; FD CB FB 96
	res 3,b		; CB 98
	res 3,c		; CB 99
	res 3,d		; CB 9A
	res 3,e		; CB 9B
	res 3,h		; CB 9C
	res 3,l		; CB 9D
	res 3,a		; CB 9F
	res 3,(hl)		; CB 9E
	res 3,(ix+5)		; DD CB 05 9E
	res 3,(iy-5)		; FD CB FB 9E
	res 4,b		; CB A0
	res 4,c		; CB A1
	res 4,d		; CB A2
	res 4,e		; CB A3
	res 4,h		; CB A4
	res 4,l		; CB A5
	res 4,a		; CB A7
	res 4,(hl)		; CB A6
	res 4,(ix+5)		; DD CB 05 A6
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
	res 5,(iy-5)		; FD CB FB AE
	res 6,b		; CB B0
	res 6,c		; CB B1
	res 6,d		; CB B2
	res 6,e		; CB B3
	res 6,h		; CB B4
	res 6,l		; CB B5
	res 6,a		; CB B7
	res 6,(hl)		; CB B6
	res 6,(ix+5)		; DD CB 05 B6
	res 6,(iy-5)		; FD CB FB B6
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
	set 1,b		; CB C8
	set 1,c		; CB C9
	set 1,d		; CB CA
	set 1,e		; CB CB
	set 1,h		; CB CC
	set 1,l		; CB CD
	set 1,a		; CB CF
	set 1,(hl)		; CB CE
	set 1,(ix+5)		; DD CB 05 CE
	set 1,(iy-5)		; FD CB FB CE
	set 2,b		; CB D0
	set 2,c		; CB D1
	set 2,d		; CB D2
	set 2,e		; CB D3
	set 2,h		; CB D4
	set 2,l		; CB D5
	set 2,a		; CB D7
	set 2,(hl)		; CB D6
	set 2,(ix+5)		; DD CB 05 D6
	set 2,(iy-5)		; FD CB FB D6
	set 3,b		; CB D8
	set 3,c		; CB D9
	set 3,d		; CB DA
	set 3,e		; CB DB
	set 3,h		; CB DC
	set 3,l		; CB DD
	set 3,a		; CB DF
	set 3,(hl)		; CB DE
	set 3,(ix+5)		; DD CB 05 DE
	set 3,(iy-5)		; FD CB FB DE
	set 4,b		; CB E0
	set 4,c		; CB E1
	set 4,d		; CB E2
	set 4,e		; CB E3
	set 4,h		; CB E4
	set 4,l		; CB E5
	set 4,a		; CB E7
	set 4,(hl)		; CB E6
	set 4,(ix+5)		; DD CB 05 E6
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
	set 5,(iy-5)		; FD CB FB EE
	set 6,b		; CB F0
	set 6,c		; CB F1
	set 6,d		; CB F2
	set 6,e		; CB F3
	set 6,h		; CB F4
	set 6,l		; CB F5
	set 6,a		; CB F7
	set 6,(hl)		; CB F6
	set 6,(ix+5)		; DD CB 05 F6
	set 6,(iy-5)		; FD CB FB F6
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
	inc ixh		; DD 24
	inc ixl		; DD 2C
	inc iyh		; FD 24
	inc iyl		; FD 2C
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
	dec ixh		; DD 25
	dec ixl		; DD 2D
	dec iyh		; FD 25
	dec iyl		; FD 2D
	add a,b		; 80
	add b		; 80
	add a,c		; 81
	add c		; 81
	add a,d		; 82
	add d		; 82
	add a,e		; 83
	add e		; 83
	add a,h		; 84
	add h		; 84
	add a,l		; 85
	add l		; 85
	add a,a		; 87
	add a		; 87
	add a,(hl)		; 86
	add (hl)		; 86
	add a,(ix+5)		; DD 86 05
	add (ix+5)		; DD 86 05
	add a,(iy-5)		; FD 86 FB
	add (iy-5)		; FD 86 FB
	add a,ixh		; DD 84
	add ixh		; DD 84
	add a,ixl		; DD 85
	add ixl		; DD 85
	add a,iyh		; FD 84
	add iyh		; FD 84
	add a,iyl		; FD 85
	add iyl		; FD 85
	add a,#0x5A		; C6 5A
	add 0x5A		; C6 5A
	adc a,b		; 88
	adc b		; 88
	adc a,c		; 89
	adc c		; 89
	adc a,d		; 8A
	adc d		; 8A
	adc a,e		; 8B
	adc e		; 8B
	adc a,h		; 8C
	adc h		; 8C
	adc a,l		; 8D
	adc l		; 8D
	adc a,a		; 8F
	adc a		; 8F
	adc a,(hl)		; 8E
	adc (hl)		; 8E
	adc a,(ix+5)		; DD 8E 05
	adc (ix+5)		; DD 8E 05
	adc a,(iy-5)		; FD 8E FB
	adc (iy-5)		; FD 8E FB
	adc a,ixh		; DD 8C
	adc ixh		; DD 8C
	adc a,ixl		; DD 8D
	adc ixl		; DD 8D
	adc a,iyh		; FD 8C
	adc iyh		; FD 8C
	adc a,iyl		; FD 8D
	adc iyl		; FD 8D
	adc a,#0x5A		; CE 5A
	adc 0x5A		; CE 5A
	sbc a,b		; 98
	sbc b		; 98
	sbc a,c		; 99
	sbc c		; 99
	sbc a,d		; 9A
	sbc d		; 9A
	sbc a,e		; 9B
	sbc e		; 9B
	sbc a,h		; 9C
	sbc h		; 9C
	sbc a,l		; 9D
	sbc l		; 9D
	sbc a,a		; 9F
	sbc a		; 9F
	sbc a,(hl)		; 9E
	sbc (hl)		; 9E
	sbc a,(ix+5)		; DD 9E 05
	sbc (ix+5)		; DD 9E 05
	sbc a,(iy-5)		; FD 9E FB
	sbc (iy-5)		; FD 9E FB
	sbc a,ixh		; DD 9C
	sbc ixh		; DD 9C
	sbc a,ixl		; DD 9D
	sbc ixl		; DD 9D
	sbc a,iyh		; FD 9C
	sbc iyh		; FD 9C
	sbc a,iyl		; FD 9D
	sbc iyl		; FD 9D
	sbc a,#0x5A		; DE 5A
	sbc 0x5A		; DE 5A
	sub a,b		; 90
	sub b		; 90
	sub a,c		; 91
	sub c		; 91
	sub a,d		; 92
	sub d		; 92
	sub a,e		; 93
	sub e		; 93
	sub a,h		; 94
	sub h		; 94
	sub a,l		; 95
	sub l		; 95
	sub a,a		; 97
	sub a		; 97
	sub a,(hl)		; 96
	sub (hl)		; 96
	sub a,(ix+5)		; DD 96 05
	sub (ix+5)		; DD 96 05
	sub a,(iy-5)		; FD 96 FB
	sub (iy-5)		; FD 96 FB
	sub a,ixh		; DD 94
	sub ixh		; DD 94
	sub a,ixl		; DD 95
	sub ixl		; DD 95
	sub a,iyh		; FD 94
	sub iyh		; FD 94
	sub a,iyl		; FD 95
	sub iyl		; FD 95
	sub a,#0x5A		; D6 5A
	sub 0x5A		; D6 5A
	and a,b		; A0
	and b		; A0
	and a,c		; A1
	and c		; A1
	and a,d		; A2
	and d		; A2
	and a,e		; A3
	and e		; A3
	and a,h		; A4
	and h		; A4
	and a,l		; A5
	and l		; A5
	and a,a		; A7
	and a		; A7
	and a,(hl)		; A6
	and (hl)		; A6
	and a,(ix+5)		; DD A6 05
	and (ix+5)		; DD A6 05
	and a,(iy-5)		; FD A6 FB
	and (iy-5)		; FD A6 FB
	and a,ixh		; DD A4
	and ixh		; DD A4
	and a,ixl		; DD A5
	and ixl		; DD A5
	and a,iyh		; FD A4
	and iyh		; FD A4
	and a,iyl		; FD A5
	and iyl		; FD A5
	and a,#0x5A		; E6 5A
	and 0x5A		; E6 5A
	xor a,b		; A8
	xor b		; A8
	xor a,c		; A9
	xor c		; A9
	xor a,d		; AA
	xor d		; AA
	xor a,e		; AB
	xor e		; AB
	xor a,h		; AC
	xor h		; AC
	xor a,l		; AD
	xor l		; AD
	xor a,a		; AF
	xor a		; AF
	xor a,(hl)		; AE
	xor (hl)		; AE
	xor a,(ix+5)		; DD AE 05
	xor (ix+5)		; DD AE 05
	xor a,(iy-5)		; FD AE FB
	xor (iy-5)		; FD AE FB
	xor a,ixh		; DD AC
	xor ixh		; DD AC
	xor a,ixl		; DD AD
	xor ixl		; DD AD
	xor a,iyh		; FD AC
	xor iyh		; FD AC
	xor a,iyl		; FD AD
	xor iyl		; FD AD
	xor a,#0x5A		; EE 5A
	xor 0x5A		; EE 5A
	or a,b		; B0
	or b		; B0
	or a,c		; B1
	or c		; B1
	or a,d		; B2
	or d		; B2
	or a,e		; B3
	or e		; B3
	or a,h		; B4
	or h		; B4
	or a,l		; B5
	or l		; B5
	or a,a		; B7
	or a		; B7
	or a,(hl)		; B6
	or (hl)		; B6
	or a,(ix+5)		; DD B6 05
	or (ix+5)		; DD B6 05
	or a,(iy-5)		; FD B6 FB
	or (iy-5)		; FD B6 FB
	or a,ixh		; DD B4
	or ixh		; DD B4
	or a,ixl		; DD B5
	or ixl		; DD B5
	or a,iyh		; FD B4
	or iyh		; FD B4
	or a,iyl		; FD B5
	or iyl		; FD B5
	or a,#0x5A		; F6 5A
	or 0x5A		; F6 5A
	cp a,b		; B8
	cp b		; B8
	cp a,c		; B9
	cp c		; B9
	cp a,d		; BA
	cp d		; BA
	cp a,e		; BB
	cp e		; BB
	cp a,h		; BC
	cp h		; BC
	cp a,l		; BD
	cp l		; BD
	cp a,a		; BF
	cp a		; BF
	cp a,(hl)		; BE
	cp (hl)		; BE
	cp a,(ix+5)		; DD BE 05
	cp (ix+5)		; DD BE 05
	cp a,(iy-5)		; FD BE FB
	cp (iy-5)		; FD BE FB
	cp a,ixh		; DD BC
	cp ixh		; DD BC
	cp a,ixl		; DD BD
	cp ixl		; DD BD
	cp a,iyh		; FD BC
	cp iyh		; FD BC
	cp a,iyl		; FD BD
	cp iyl		; FD BD
	cp a,#0x5A		; FE 5A
	cp 0x5A		; FE 5A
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
	ex (sp),hl		; E3
	ex (sp),ix		; DD E3
	ex (sp),iy		; FD E3
	ex de,hl		; EB
	ex af,af'		; 08
	ex af,af		; 08
	push bc		; C5
	push de		; D5
	push hl		; E5
	push af		; F5
	push ix		; DD E5
	push iy		; FD E5
	pop bc		; C1
	pop de		; D1
	pop hl		; E1
	pop af		; F1
	pop ix		; DD E1
	pop iy		; FD E1
	in a,(0x12)		; DB 12
	in a,(255)		; DB FF
	out (0x12),a		; D3 12
	out (0),a		; D3 00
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
	in a,(bc)		; ED 78
	out (bc),a		; ED 79
	in0 b,(0x34)		; ED 00 34
	out0 (0x34),b		; ED 01 34
	in0 c,(0x34)		; ED 08 34
	out0 (0x34),c		; ED 09 34
	in0 d,(0x34)		; ED 10 34
	out0 (0x34),d		; ED 11 34
	in0 e,(0x34)		; ED 18 34
	out0 (0x34),e		; ED 19 34
	in0 h,(0x34)		; ED 20 34
	out0 (0x34),h		; ED 21 34
	in0 l,(0x34)		; ED 28 34
	out0 (0x34),l		; ED 29 34
	in0 a,(0x34)		; ED 38 34
	out0 (0x34),a		; ED 39 34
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
	rst 0x00		; C7
	rst 0x08		; CF
	rst 0x10		; D7
	rst 0x18		; DF
	rst 0x20		; E7
	rst 0x28		; EF
	rst 0x30		; F7
	rst 0x38		; FF
	im 0		; ED 46
	im 1		; ED 56
	im 2		; ED 5E
	ccf		; 3F
	cpl		; 2F
	daa		; 27
	di		; F3
	ei		; FB
	exx		; D9
	nop		; 00
	halt		; 76
	rla		; 17
	rlca		; 07
	rra		; 1F
	rrca		; 0F
	scf		; 37
	cpd		; ED A9
	cpdr		; ED B9
	cpi		; ED A1
	cpir		; ED B1
	ind		; ED AA
	ind2		; ED 8C
	indr		; ED BA
	ind2r		; ED 9C
	indrx		; ED CA
	indm		; ED 8A
	indmr		; ED 9A
	ini		; ED A2
	ini2		; ED 84
	inir		; ED B2
	inirx		; ED C2
	ini2r		; ED 94
	inim		; ED 82
	inimr		; ED 92
	ldd		; ED A8
	lddr		; ED B8
	ldi		; ED A0
	ldir		; ED B0
	otdr		; ED BB
	otd2r		; ED BC
	otdrx		; ED CB
	otir		; ED B3
	oti2r		; ED B4
	otirx		; ED C3
	outd		; ED AB
	outd2		; ED AC
	outi		; ED A3
	outi2		; ED A4
	otdm		; ED 8B
	otdmr		; ED 9B
	otim		; ED 83
	otimr		; ED 93
	reti		; ED 4D
	retn		; ED 45
	neg		; ED 44
	rld		; ED 6F
	rrd		; ED 67
	slp		; ED 76
	rsmix		; ED 7E
	stmix		; ED 7D
	mlt bc		; ED 4C
	mlt de		; ED 5C
	mlt hl		; ED 6C
	mlt sp		; ED 7C
	tst b		; ED 04
	tst c		; ED 0C
	tst d		; ED 14
	tst e		; ED 1C
	tst h		; ED 24
	tst l		; ED 2C
	tst a		; ED 3C
	tst a,b		; ED 04
	tst (hl)		; ED 34
	tst a,(hl)		; ED 34
	tst #0x12		; ED 64 12
	tst a,0xFF		; ED 64 FF
	tstio 0x12		; ED 74 12
	tstio #0xFF		; ED 74 FF
	lea bc,ix+5		; ED 02 05
	lea bc,iy-2		; ED 03 FE
	lea de,ix+5		; ED 12 05
	lea de,iy-2		; ED 13 FE
	lea hl,ix+5		; ED 22 05
	lea hl,iy-2		; ED 23 FE
	lea ix,ix+5		; ED 32 05
	lea ix,iy-2		; ED 54 FE
	lea iy,ix+5		; ED 55 05
	lea iy,iy-2		; ED 33 FE
	lea hl,ix+127		; ED 22 7F
	lea bc,iy-128		; ED 03 80
	lea de,ix+0		; ED 12 00
	pea ix+5		; ED 65 05
	pea iy-2		; ED 66 FE
	pea ix-128		; ED 65 80
	pea iy+127		; ED 66 7F
	ld.s a,(hl)		; 52 7E
	ld.s bc,(hl)		; 52 ED 07
	ld.s (ix+2),de		; 52 DD 1F 02
	ld.s sp,hl		; 52 F9
	ld.sis hl,#0x1234		; 40 21 34 12
	ld.sis ix,(0x1234)		; 40 DD 2A 34 12
	ld.sis (0x1234),bc		; 40 ED 43 34 12
	ld.sis a,(0x1234)		; 40 3A 34 12
	ld.sis sp,#0xFFFF		; 40 31 FF FF
	inc.s hl		; 52 23
	dec.s (ix+1)		; 52 DD 35 01
	push.s bc		; 52 C5
	pop.s ix		; 52 DD E1
	ldir.s		; 52 ED B0
	otirx.s		; 52 ED C3
	call.is 0x1234		; 49 CD 34 12
	call.is nz,0x1234		; 49 C4 34 12
	call.il 0x123456		; 5B CD 56 34 12
	call.il c,0x123456		; 5B DC 56 34 12
	jp.sis 0x1234		; 40 C3 34 12
	jp.sis z,0x1234		; 40 CA 34 12
	jp.lil 0x123456		; 5B C3 56 34 12
	ret.l		; 5B C9
	reti.l		; 5B ED 4D
	retn.l		; 5B ED 45
	rst.s 0x38		; 52 FF
	mlt.s sp		; 52 ED 7C
	lea.s hl,ix+1		; 52 ED 22 01
	pea.s iy+1		; 52 ED 66 01
	bit.s 0,(hl)		; 52 CB 46
	set.s 7,(iy+3)		; 52 FD CB 03 FE
	add.s a,(hl)		; 52 86
	sub.s (ix+2)		; 52 DD 96 02
	ex.s (sp),hl		; 52 E3
	rl.s (hl)		; 52 CB 16
	tst.s (hl)		; 52 ED 34
	jp.s (hl)		; 52 E9
	jp.l (ix)		; 5B DD E9
	add.s hl,bc		; 52 09
	sbc.s hl,de		; 52 ED 52
	ld.s a,(bc)		; 52 0A
	ld.s (hl),a		; 52 77
	ld.s (hl),#1		; 52 36 01
