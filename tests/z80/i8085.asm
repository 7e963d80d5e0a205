; Expected bytes: z80-unknown-coff-as -march=z80 (GNU as) listing of the same instructions (the 8085 subset).
	.8085
	nop		; 00
	ld bc,0x1234		; 01 34 12
	ld (bc),a		; 02
	inc bc		; 03
	inc b		; 04
	dec b		; 05
	ld b,0x12		; 06 12
	rlca		; 07
	add hl,bc		; 09
	ld a,(bc)		; 0A
	dec bc		; 0B
	rrca		; 0F
	ld (de),a		; 12
	rla		; 17
	rra		; 1F
	ld (0x1234),hl		; 22 34 12
	daa		; 27
	ld hl,(0x1234)		; 2A 34 12
	cpl		; 2F
	ld (0x1234),a		; 32 34 12
	inc (hl)		; 34
	dec (hl)		; 35
	ld (hl),0x12		; 36 12
	scf		; 37
	ld a,(0x1234)		; 3A 34 12
	ccf		; 3F
	ld b,c		; 41
	ld a,(hl)		; 7E
	ld (hl),a		; 77
	halt		; 76
	add a,b		; 80
	adc a,(hl)		; 8E
	sub c		; 91
	sbc a,d		; 9A
	and e		; A3
	xor h		; AC
	or l		; B5
	cp a		; BF
	ret nz		; C0
	pop bc		; C1
	jp nz,0x1234		; C2 34 12
	jp 0x1234		; C3 34 12
	call nz,0x1234		; C4 34 12
	push bc		; C5
	add a,0x12		; C6 12
	rst 0x00		; C7
	ret z		; C8
	ret		; C9
	jp z,0x1234		; CA 34 12
	call z,0x1234		; CC 34 12
	call 0x1234		; CD 34 12
	adc a,0x12		; CE 12
	rst 0x08		; CF
	ret nc		; D0
	pop de		; D1
	jp nc,0x1234		; D2 34 12
	out (0x12),a		; D3 12
	call nc,0x1234		; D4 34 12
	push de		; D5
	sub 0x12		; D6 12
	rst 0x10		; D7
	ret c		; D8
	jp c,0x1234		; DA 34 12
	in a,(0x12)		; DB 12
	call c,0x1234		; DC 34 12
	sbc a,0x12		; DE 12
	rst 0x18		; DF
	ret po		; E0
	pop hl		; E1
	jp po,0x1234		; E2 34 12
	ex (sp),hl		; E3
	call po,0x1234		; E4 34 12
	push hl		; E5
	and 0x12		; E6 12
	rst 0x20		; E7
	ret pe		; E8
	jp (hl)		; E9
	jp pe,0x1234		; EA 34 12
	ex de,hl		; EB
	call pe,0x1234		; EC 34 12
	xor 0x12		; EE 12
	rst 0x28		; EF
	ret p		; F0
	pop af		; F1
	jp p,0x1234		; F2 34 12
	di		; F3
	call p,0x1234		; F4 34 12
	push af		; F5
	or 0x12		; F6 12
	rst 0x30		; F7
	ret m		; F8
	ld sp,hl		; F9
	jp m,0x1234		; FA 34 12
	ei		; FB
	call m,0x1234		; FC 34 12
	cp 0x12		; FE 12
	rst 0x38		; FF
	ld sp,0x1234		; 31 34 12
	inc sp		; 33
	dec sp		; 3B
	add hl,sp		; 39
	ld h,(hl)		; 66
	ld (hl),l		; 75
