; Expected bytes: worked out by hand from the TLCS-90 instruction set table (opcode map: plain operation bytes, register, source and destination prefix groups); every line cross-checked by disassembly with mame-tlcs90.sh (MAME's TLCS-90 core).
	nop		; 00
	halt		; 01
	di		; 02
	ei		; 03
	exx		; 0A
	daa a		; 0B
	daa		; 0B
	rcf		; 0C
	scf		; 0D
	ccf		; 0E
	cpl a		; 10
	cpl		; 10
	neg a		; 11
	neg		; 11
	reti		; 1F
	swi		; FF
	ret		; 1E
	rlca		; A0
	rrca		; A1
	rla		; A2
	rra		; A3
	slaa		; A4
	sraa		; A5
	slla		; A6
	srla		; A7
	ldi		; FE 58
	ldir		; FE 59
	ldd		; FE 5A
	lddr		; FE 5B
	cpi		; FE 5C
	cpir		; FE 5D
	cpd		; FE 5E
	cpdr		; FE 5F
	ld b,b		; F8 30
	ld b,c		; F9 30
	ld b,d		; FA 30
	ld b,e		; FB 30
	ld b,h		; FC 30
	ld b,l		; FD 30
	ld b,a		; 28
	ld c,b		; F8 31
	ld c,c		; F9 31
	ld c,d		; FA 31
	ld c,e		; FB 31
	ld c,h		; FC 31
	ld c,l		; FD 31
	ld c,a		; 29
	ld d,b		; F8 32
	ld d,c		; F9 32
	ld d,d		; FA 32
	ld d,e		; FB 32
	ld d,h		; FC 32
	ld d,l		; FD 32
	ld d,a		; 2A
	ld e,b		; F8 33
	ld e,c		; F9 33
	ld e,d		; FA 33
	ld e,e		; FB 33
	ld e,h		; FC 33
	ld e,l		; FD 33
	ld e,a		; 2B
	ld h,b		; F8 34
	ld h,c		; F9 34
	ld h,d		; FA 34
	ld h,e		; FB 34
	ld h,h		; FC 34
	ld h,l		; FD 34
	ld h,a		; 2C
	ld l,b		; F8 35
	ld l,c		; F9 35
	ld l,d		; FA 35
	ld l,e		; FB 35
	ld l,h		; FC 35
	ld l,l		; FD 35
	ld l,a		; 2D
	ld a,b		; 20
	ld a,c		; 21
	ld a,d		; 22
	ld a,e		; 23
	ld a,h		; 24
	ld a,l		; 25
	ld a,a		; 26
	ld b,#0x12		; 30 12
	ld c,#0x12		; 31 12
	ld d,#0x12		; 32 12
	ld e,#0x12		; 33 12
	ld h,#0x12		; 34 12
	ld l,#0x12		; 35 12
	ld a,#0x12		; 36 12
	ld a,#0		; 36 00
	ld a,#255		; 36 FF
	ld a,#-1		; 36 FF
	ld a,#-128		; 36 80
	ld b,0x34		; 30 34
	ld a,#<0x1234		; 36 34
	ld a,<#0x1234		; 36 34
	ld a,>#0x1234		; 36 12
	ld bc,bc		; F8 38
	ld bc,de		; F9 38
	ld bc,hl		; 48
	ld bc,ix		; FC 38
	ld bc,iy		; FD 38
	ld bc,sp		; FE 38
	ld de,bc		; F8 39
	ld de,de		; F9 39
	ld de,hl		; 49
	ld de,ix		; FC 39
	ld de,iy		; FD 39
	ld de,sp		; FE 39
	ld hl,bc		; 40
	ld hl,de		; 41
	ld hl,hl		; 42
	ld hl,ix		; 44
	ld hl,iy		; 45
	ld hl,sp		; 46
	ld ix,bc		; F8 3C
	ld ix,de		; F9 3C
	ld ix,hl		; 4C
	ld ix,ix		; FC 3C
	ld ix,iy		; FD 3C
	ld ix,sp		; FE 3C
	ld iy,bc		; F8 3D
	ld iy,de		; F9 3D
	ld iy,hl		; 4D
	ld iy,ix		; FC 3D
	ld iy,iy		; FD 3D
	ld iy,sp		; FE 3D
	ld sp,bc		; F8 3E
	ld sp,de		; F9 3E
	ld sp,hl		; 4E
	ld sp,ix		; FC 3E
	ld sp,iy		; FD 3E
	ld sp,sp		; FE 3E
	ld bc,#0x1234		; 38 34 12
	ld de,#0x1234		; 39 34 12
	ld hl,#0x1234		; 3A 34 12
	ld ix,#0x1234		; 3C 34 12
	ld iy,#0x1234		; 3D 34 12
	ld sp,#0x1234		; 3E 34 12
	ld hl,#0		; 3A 00 00
	ld hl,#0xFFFF		; 3A FF FF
	ld hl,#-1		; 3A FF FF
	ld bc,0x5678		; 38 78 56
	ld a,(0xFF30)		; 27 30
	ld (0xFF30),a		; 2F 30
	ld hl,(0xFF30)		; 47 30
	ld (0xFF30),hl		; 4F 30
	ld a,*0x31		; 27 31
	ld (*0x31),a		; 2F 31
	ld hl,*0x31		; 47 31
	ld *0x31,hl		; 4F 31
	ld (0xFF30),#0x44		; 37 30 44
	ldw (0xFF30),#0x1234		; 3F 30 34 12
	ld b,(bc)		; E0 28
	ld (bc),b		; E8 20
	ld c,(bc)		; E0 29
	ld (bc),c		; E8 21
	ld d,(bc)		; E0 2A
	ld (bc),d		; E8 22
	ld e,(bc)		; E0 2B
	ld (bc),e		; E8 23
	ld h,(bc)		; E0 2C
	ld (bc),h		; E8 24
	ld l,(bc)		; E0 2D
	ld (bc),l		; E8 25
	ld a,(bc)		; E0 2E
	ld (bc),a		; E8 26
	ld bc,(bc)		; E0 48
	ld (bc),bc		; E8 40
	ld de,(bc)		; E0 49
	ld (bc),de		; E8 41
	ld hl,(bc)		; E0 4A
	ld (bc),hl		; E8 42
	ld ix,(bc)		; E0 4C
	ld (bc),ix		; E8 44
	ld iy,(bc)		; E0 4D
	ld (bc),iy		; E8 45
	ld sp,(bc)		; E0 4E
	ld (bc),sp		; E8 46
	ld (bc),#0x55		; E8 37 55
	ldw (bc),#0x1234		; E8 3F 34 12
	ld b,(de)		; E1 28
	ld (de),b		; E9 20
	ld c,(de)		; E1 29
	ld (de),c		; E9 21
	ld d,(de)		; E1 2A
	ld (de),d		; E9 22
	ld e,(de)		; E1 2B
	ld (de),e		; E9 23
	ld h,(de)		; E1 2C
	ld (de),h		; E9 24
	ld l,(de)		; E1 2D
	ld (de),l		; E9 25
	ld a,(de)		; E1 2E
	ld (de),a		; E9 26
	ld bc,(de)		; E1 48
	ld (de),bc		; E9 40
	ld de,(de)		; E1 49
	ld (de),de		; E9 41
	ld hl,(de)		; E1 4A
	ld (de),hl		; E9 42
	ld ix,(de)		; E1 4C
	ld (de),ix		; E9 44
	ld iy,(de)		; E1 4D
	ld (de),iy		; E9 45
	ld sp,(de)		; E1 4E
	ld (de),sp		; E9 46
	ld (de),#0x55		; E9 37 55
	ldw (de),#0x1234		; E9 3F 34 12
	ld b,(hl)		; E2 28
	ld (hl),b		; EA 20
	ld c,(hl)		; E2 29
	ld (hl),c		; EA 21
	ld d,(hl)		; E2 2A
	ld (hl),d		; EA 22
	ld e,(hl)		; E2 2B
	ld (hl),e		; EA 23
	ld h,(hl)		; E2 2C
	ld (hl),h		; EA 24
	ld l,(hl)		; E2 2D
	ld (hl),l		; EA 25
	ld a,(hl)		; E2 2E
	ld (hl),a		; EA 26
	ld bc,(hl)		; E2 48
	ld (hl),bc		; EA 40
	ld de,(hl)		; E2 49
	ld (hl),de		; EA 41
	ld hl,(hl)		; E2 4A
	ld (hl),hl		; EA 42
	ld ix,(hl)		; E2 4C
	ld (hl),ix		; EA 44
	ld iy,(hl)		; E2 4D
	ld (hl),iy		; EA 45
	ld sp,(hl)		; E2 4E
	ld (hl),sp		; EA 46
	ld (hl),#0x55		; EA 37 55
	ldw (hl),#0x1234		; EA 3F 34 12
	ld b,(ix)		; E4 28
	ld (ix),b		; EC 20
	ld c,(ix)		; E4 29
	ld (ix),c		; EC 21
	ld d,(ix)		; E4 2A
	ld (ix),d		; EC 22
	ld e,(ix)		; E4 2B
	ld (ix),e		; EC 23
	ld h,(ix)		; E4 2C
	ld (ix),h		; EC 24
	ld l,(ix)		; E4 2D
	ld (ix),l		; EC 25
	ld a,(ix)		; E4 2E
	ld (ix),a		; EC 26
	ld bc,(ix)		; E4 48
	ld (ix),bc		; EC 40
	ld de,(ix)		; E4 49
	ld (ix),de		; EC 41
	ld hl,(ix)		; E4 4A
	ld (ix),hl		; EC 42
	ld ix,(ix)		; E4 4C
	ld (ix),ix		; EC 44
	ld iy,(ix)		; E4 4D
	ld (ix),iy		; EC 45
	ld sp,(ix)		; E4 4E
	ld (ix),sp		; EC 46
	ld (ix),#0x55		; EC 37 55
	ldw (ix),#0x1234		; EC 3F 34 12
	ld b,(iy)		; E5 28
	ld (iy),b		; ED 20
	ld c,(iy)		; E5 29
	ld (iy),c		; ED 21
	ld d,(iy)		; E5 2A
	ld (iy),d		; ED 22
	ld e,(iy)		; E5 2B
	ld (iy),e		; ED 23
	ld h,(iy)		; E5 2C
	ld (iy),h		; ED 24
	ld l,(iy)		; E5 2D
	ld (iy),l		; ED 25
	ld a,(iy)		; E5 2E
	ld (iy),a		; ED 26
	ld bc,(iy)		; E5 48
	ld (iy),bc		; ED 40
	ld de,(iy)		; E5 49
	ld (iy),de		; ED 41
	ld hl,(iy)		; E5 4A
	ld (iy),hl		; ED 42
	ld ix,(iy)		; E5 4C
	ld (iy),ix		; ED 44
	ld iy,(iy)		; E5 4D
	ld (iy),iy		; ED 45
	ld sp,(iy)		; E5 4E
	ld (iy),sp		; ED 46
	ld (iy),#0x55		; ED 37 55
	ldw (iy),#0x1234		; ED 3F 34 12
	ld b,(sp)		; E6 28
	ld (sp),b		; EE 20
	ld c,(sp)		; E6 29
	ld (sp),c		; EE 21
	ld d,(sp)		; E6 2A
	ld (sp),d		; EE 22
	ld e,(sp)		; E6 2B
	ld (sp),e		; EE 23
	ld h,(sp)		; E6 2C
	ld (sp),h		; EE 24
	ld l,(sp)		; E6 2D
	ld (sp),l		; EE 25
	ld a,(sp)		; E6 2E
	ld (sp),a		; EE 26
	ld bc,(sp)		; E6 48
	ld (sp),bc		; EE 40
	ld de,(sp)		; E6 49
	ld (sp),de		; EE 41
	ld hl,(sp)		; E6 4A
	ld (sp),hl		; EE 42
	ld ix,(sp)		; E6 4C
	ld (sp),ix		; EE 44
	ld iy,(sp)		; E6 4D
	ld (sp),iy		; EE 45
	ld sp,(sp)		; E6 4E
	ld (sp),sp		; EE 46
	ld (sp),#0x55		; EE 37 55
	ldw (sp),#0x1234		; EE 3F 34 12
	ld b,(0x1234)		; E3 34 12 28
	ld (0x1234),b		; EB 34 12 20
	ld c,(0x1234)		; E3 34 12 29
	ld (0x1234),c		; EB 34 12 21
	ld d,(0x1234)		; E3 34 12 2A
	ld (0x1234),d		; EB 34 12 22
	ld e,(0x1234)		; E3 34 12 2B
	ld (0x1234),e		; EB 34 12 23
	ld h,(0x1234)		; E3 34 12 2C
	ld (0x1234),h		; EB 34 12 24
	ld l,(0x1234)		; E3 34 12 2D
	ld (0x1234),l		; EB 34 12 25
	ld a,(0x1234)		; E3 34 12 2E
	ld (0x1234),a		; EB 34 12 26
	ld bc,(0x1234)		; E3 34 12 48
	ld (0x1234),bc		; EB 34 12 40
	ld de,(0x1234)		; E3 34 12 49
	ld (0x1234),de		; EB 34 12 41
	ld hl,(0x1234)		; E3 34 12 4A
	ld (0x1234),hl		; EB 34 12 42
	ld ix,(0x1234)		; E3 34 12 4C
	ld (0x1234),ix		; EB 34 12 44
	ld iy,(0x1234)		; E3 34 12 4D
	ld (0x1234),iy		; EB 34 12 45
	ld sp,(0x1234)		; E3 34 12 4E
	ld (0x1234),sp		; EB 34 12 46
	ld (0x1234),#0x55		; EB 34 12 37 55
	ldw (0x1234),#0x1234		; EB 34 12 3F 34 12
	ld b,(0xFF20)		; E7 20 28
	ld (0xFF20),b		; EF 20 20
	ld c,(0xFF20)		; E7 20 29
	ld (0xFF20),c		; EF 20 21
	ld d,(0xFF20)		; E7 20 2A
	ld (0xFF20),d		; EF 20 22
	ld e,(0xFF20)		; E7 20 2B
	ld (0xFF20),e		; EF 20 23
	ld h,(0xFF20)		; E7 20 2C
	ld (0xFF20),h		; EF 20 24
	ld l,(0xFF20)		; E7 20 2D
	ld (0xFF20),l		; EF 20 25
	ld a,(0xFF20)		; 27 20
	ld (0xFF20),a		; 2F 20
	ld bc,(0xFF20)		; E7 20 48
	ld (0xFF20),bc		; EF 20 40
	ld de,(0xFF20)		; E7 20 49
	ld (0xFF20),de		; EF 20 41
	ld hl,(0xFF20)		; 47 20
	ld (0xFF20),hl		; 4F 20
	ld ix,(0xFF20)		; E7 20 4C
	ld (0xFF20),ix		; EF 20 44
	ld iy,(0xFF20)		; E7 20 4D
	ld (0xFF20),iy		; EF 20 45
	ld sp,(0xFF20)		; E7 20 4E
	ld (0xFF20),sp		; EF 20 46
	ld (0xFF20),#0x55		; 37 20 55
	ldw (0xFF20),#0x1234		; 3F 20 34 12
	ld b,(*0x21)		; E7 21 28
	ld (*0x21),b		; EF 21 20
	ld c,(*0x21)		; E7 21 29
	ld (*0x21),c		; EF 21 21
	ld d,(*0x21)		; E7 21 2A
	ld (*0x21),d		; EF 21 22
	ld e,(*0x21)		; E7 21 2B
	ld (*0x21),e		; EF 21 23
	ld h,(*0x21)		; E7 21 2C
	ld (*0x21),h		; EF 21 24
	ld l,(*0x21)		; E7 21 2D
	ld (*0x21),l		; EF 21 25
	ld a,(*0x21)		; 27 21
	ld (*0x21),a		; 2F 21
	ld bc,(*0x21)		; E7 21 48
	ld (*0x21),bc		; EF 21 40
	ld de,(*0x21)		; E7 21 49
	ld (*0x21),de		; EF 21 41
	ld hl,(*0x21)		; 47 21
	ld (*0x21),hl		; 4F 21
	ld ix,(*0x21)		; E7 21 4C
	ld (*0x21),ix		; EF 21 44
	ld iy,(*0x21)		; E7 21 4D
	ld (*0x21),iy		; EF 21 45
	ld sp,(*0x21)		; E7 21 4E
	ld (*0x21),sp		; EF 21 46
	ld (*0x21),#0x55		; 37 21 55
	ldw (*0x21),#0x1234		; 3F 21 34 12
	ld b,*0x22		; E7 22 28
	ld *0x22,b		; EF 22 20
	ld c,*0x22		; E7 22 29
	ld *0x22,c		; EF 22 21
	ld d,*0x22		; E7 22 2A
	ld *0x22,d		; EF 22 22
	ld e,*0x22		; E7 22 2B
	ld *0x22,e		; EF 22 23
	ld h,*0x22		; E7 22 2C
	ld *0x22,h		; EF 22 24
	ld l,*0x22		; E7 22 2D
	ld *0x22,l		; EF 22 25
	ld a,*0x22		; 27 22
	ld *0x22,a		; 2F 22
	ld bc,*0x22		; E7 22 48
	ld *0x22,bc		; EF 22 40
	ld de,*0x22		; E7 22 49
	ld *0x22,de		; EF 22 41
	ld hl,*0x22		; 47 22
	ld *0x22,hl		; 4F 22
	ld ix,*0x22		; E7 22 4C
	ld *0x22,ix		; EF 22 44
	ld iy,*0x22		; E7 22 4D
	ld *0x22,iy		; EF 22 45
	ld sp,*0x22		; E7 22 4E
	ld *0x22,sp		; EF 22 46
	ld *0x22,#0x55		; 37 22 55
	ldw *0x22,#0x1234		; 3F 22 34 12
	ld b,*0xFFFF		; E7 FF 28
	ld *0xFFFF,b		; EF FF 20
	ld c,*0xFFFF		; E7 FF 29
	ld *0xFFFF,c		; EF FF 21
	ld d,*0xFFFF		; E7 FF 2A
	ld *0xFFFF,d		; EF FF 22
	ld e,*0xFFFF		; E7 FF 2B
	ld *0xFFFF,e		; EF FF 23
	ld h,*0xFFFF		; E7 FF 2C
	ld *0xFFFF,h		; EF FF 24
	ld l,*0xFFFF		; E7 FF 2D
	ld *0xFFFF,l		; EF FF 25
	ld a,*0xFFFF		; 27 FF
	ld *0xFFFF,a		; 2F FF
	ld bc,*0xFFFF		; E7 FF 48
	ld *0xFFFF,bc		; EF FF 40
	ld de,*0xFFFF		; E7 FF 49
	ld *0xFFFF,de		; EF FF 41
	ld hl,*0xFFFF		; 47 FF
	ld *0xFFFF,hl		; 4F FF
	ld ix,*0xFFFF		; E7 FF 4C
	ld *0xFFFF,ix		; EF FF 44
	ld iy,*0xFFFF		; E7 FF 4D
	ld *0xFFFF,iy		; EF FF 45
	ld sp,*0xFFFF		; E7 FF 4E
	ld *0xFFFF,sp		; EF FF 46
	ld *0xFFFF,#0x55		; 37 FF 55
	ldw *0xFFFF,#0x1234		; 3F FF 34 12
	ld b,(ix+5)		; F0 05 28
	ld (ix+5),b		; F4 05 20
	ld c,(ix+5)		; F0 05 29
	ld (ix+5),c		; F4 05 21
	ld d,(ix+5)		; F0 05 2A
	ld (ix+5),d		; F4 05 22
	ld e,(ix+5)		; F0 05 2B
	ld (ix+5),e		; F4 05 23
	ld h,(ix+5)		; F0 05 2C
	ld (ix+5),h		; F4 05 24
	ld l,(ix+5)		; F0 05 2D
	ld (ix+5),l		; F4 05 25
	ld a,(ix+5)		; F0 05 2E
	ld (ix+5),a		; F4 05 26
	ld bc,(ix+5)		; F0 05 48
	ld (ix+5),bc		; F4 05 40
	ld de,(ix+5)		; F0 05 49
	ld (ix+5),de		; F4 05 41
	ld hl,(ix+5)		; F0 05 4A
	ld (ix+5),hl		; F4 05 42
	ld ix,(ix+5)		; F0 05 4C
	ld (ix+5),ix		; F4 05 44
	ld iy,(ix+5)		; F0 05 4D
	ld (ix+5),iy		; F4 05 45
	ld sp,(ix+5)		; F0 05 4E
	ld (ix+5),sp		; F4 05 46
	ld (ix+5),#0x55		; F4 05 37 55
	ldw (ix+5),#0x1234		; F4 05 3F 34 12
	ld b,(iy-3)		; F1 FD 28
	ld (iy-3),b		; F5 FD 20
	ld c,(iy-3)		; F1 FD 29
	ld (iy-3),c		; F5 FD 21
	ld d,(iy-3)		; F1 FD 2A
	ld (iy-3),d		; F5 FD 22
	ld e,(iy-3)		; F1 FD 2B
	ld (iy-3),e		; F5 FD 23
	ld h,(iy-3)		; F1 FD 2C
	ld (iy-3),h		; F5 FD 24
	ld l,(iy-3)		; F1 FD 2D
	ld (iy-3),l		; F5 FD 25
	ld a,(iy-3)		; F1 FD 2E
	ld (iy-3),a		; F5 FD 26
	ld bc,(iy-3)		; F1 FD 48
	ld (iy-3),bc		; F5 FD 40
	ld de,(iy-3)		; F1 FD 49
	ld (iy-3),de		; F5 FD 41
	ld hl,(iy-3)		; F1 FD 4A
	ld (iy-3),hl		; F5 FD 42
	ld ix,(iy-3)		; F1 FD 4C
	ld (iy-3),ix		; F5 FD 44
	ld iy,(iy-3)		; F1 FD 4D
	ld (iy-3),iy		; F5 FD 45
	ld sp,(iy-3)		; F1 FD 4E
	ld (iy-3),sp		; F5 FD 46
	ld (iy-3),#0x55		; F5 FD 37 55
	ldw (iy-3),#0x1234		; F5 FD 3F 34 12
	ld b,(sp+127)		; F2 7F 28
	ld (sp+127),b		; F6 7F 20
	ld c,(sp+127)		; F2 7F 29
	ld (sp+127),c		; F6 7F 21
	ld d,(sp+127)		; F2 7F 2A
	ld (sp+127),d		; F6 7F 22
	ld e,(sp+127)		; F2 7F 2B
	ld (sp+127),e		; F6 7F 23
	ld h,(sp+127)		; F2 7F 2C
	ld (sp+127),h		; F6 7F 24
	ld l,(sp+127)		; F2 7F 2D
	ld (sp+127),l		; F6 7F 25
	ld a,(sp+127)		; F2 7F 2E
	ld (sp+127),a		; F6 7F 26
	ld bc,(sp+127)		; F2 7F 48
	ld (sp+127),bc		; F6 7F 40
	ld de,(sp+127)		; F2 7F 49
	ld (sp+127),de		; F6 7F 41
	ld hl,(sp+127)		; F2 7F 4A
	ld (sp+127),hl		; F6 7F 42
	ld ix,(sp+127)		; F2 7F 4C
	ld (sp+127),ix		; F6 7F 44
	ld iy,(sp+127)		; F2 7F 4D
	ld (sp+127),iy		; F6 7F 45
	ld sp,(sp+127)		; F2 7F 4E
	ld (sp+127),sp		; F6 7F 46
	ld (sp+127),#0x55		; F6 7F 37 55
	ldw (sp+127),#0x1234		; F6 7F 3F 34 12
	ld b,-128(ix)		; F0 80 28
	ld -128(ix),b		; F4 80 20
	ld c,-128(ix)		; F0 80 29
	ld -128(ix),c		; F4 80 21
	ld d,-128(ix)		; F0 80 2A
	ld -128(ix),d		; F4 80 22
	ld e,-128(ix)		; F0 80 2B
	ld -128(ix),e		; F4 80 23
	ld h,-128(ix)		; F0 80 2C
	ld -128(ix),h		; F4 80 24
	ld l,-128(ix)		; F0 80 2D
	ld -128(ix),l		; F4 80 25
	ld a,-128(ix)		; F0 80 2E
	ld -128(ix),a		; F4 80 26
	ld bc,-128(ix)		; F0 80 48
	ld -128(ix),bc		; F4 80 40
	ld de,-128(ix)		; F0 80 49
	ld -128(ix),de		; F4 80 41
	ld hl,-128(ix)		; F0 80 4A
	ld -128(ix),hl		; F4 80 42
	ld ix,-128(ix)		; F0 80 4C
	ld -128(ix),ix		; F4 80 44
	ld iy,-128(ix)		; F0 80 4D
	ld -128(ix),iy		; F4 80 45
	ld sp,-128(ix)		; F0 80 4E
	ld -128(ix),sp		; F4 80 46
	ld -128(ix),#0x55		; F4 80 37 55
	ldw -128(ix),#0x1234		; F4 80 3F 34 12
	ld b,0(iy)		; F1 00 28
	ld 0(iy),b		; F5 00 20
	ld c,0(iy)		; F1 00 29
	ld 0(iy),c		; F5 00 21
	ld d,0(iy)		; F1 00 2A
	ld 0(iy),d		; F5 00 22
	ld e,0(iy)		; F1 00 2B
	ld 0(iy),e		; F5 00 23
	ld h,0(iy)		; F1 00 2C
	ld 0(iy),h		; F5 00 24
	ld l,0(iy)		; F1 00 2D
	ld 0(iy),l		; F5 00 25
	ld a,0(iy)		; F1 00 2E
	ld 0(iy),a		; F5 00 26
	ld bc,0(iy)		; F1 00 48
	ld 0(iy),bc		; F5 00 40
	ld de,0(iy)		; F1 00 49
	ld 0(iy),de		; F5 00 41
	ld hl,0(iy)		; F1 00 4A
	ld 0(iy),hl		; F5 00 42
	ld ix,0(iy)		; F1 00 4C
	ld 0(iy),ix		; F5 00 44
	ld iy,0(iy)		; F1 00 4D
	ld 0(iy),iy		; F5 00 45
	ld sp,0(iy)		; F1 00 4E
	ld 0(iy),sp		; F5 00 46
	ld 0(iy),#0x55		; F5 00 37 55
	ldw 0(iy),#0x1234		; F5 00 3F 34 12
	ld b,(hl+a)		; F3 28
	ld (hl+a),b		; F7 20
	ld c,(hl+a)		; F3 29
	ld (hl+a),c		; F7 21
	ld d,(hl+a)		; F3 2A
	ld (hl+a),d		; F7 22
	ld e,(hl+a)		; F3 2B
	ld (hl+a),e		; F7 23
	ld h,(hl+a)		; F3 2C
	ld (hl+a),h		; F7 24
	ld l,(hl+a)		; F3 2D
	ld (hl+a),l		; F7 25
	ld a,(hl+a)		; F3 2E
	ld (hl+a),a		; F7 26
	ld bc,(hl+a)		; F3 48
	ld (hl+a),bc		; F7 40
	ld de,(hl+a)		; F3 49
	ld (hl+a),de		; F7 41
	ld hl,(hl+a)		; F3 4A
	ld (hl+a),hl		; F7 42
	ld ix,(hl+a)		; F3 4C
	ld (hl+a),ix		; F7 44
	ld iy,(hl+a)		; F3 4D
	ld (hl+a),iy		; F7 45
	ld sp,(hl+a)		; F3 4E
	ld (hl+a),sp		; F7 46
	ld (hl+a),#0x55		; F7 37 55
	ldw (hl+a),#0x1234		; F7 3F 34 12
	ld (hl),#0		; EA 37 00
	ld (hl),#255		; EA 37 FF
	ld (hl),#256		; EA 37 00
	ld (hl),#-1		; EA 37 FF
	ldw (hl),#0xFFFF		; EA 3F FF FF
	ldw (hl),#-1		; EA 3F FF FF
	push bc		; 50
	pop bc		; 58
	push de		; 51
	pop de		; 59
	push hl		; 52
	pop hl		; 5A
	push ix		; 54
	pop ix		; 5C
	push iy		; 55
	pop iy		; 5D
	push af		; 56
	pop af		; 5E
	lda bc,(ix+5)		; F4 05 38
	lda bc,(hl+a)		; F7 38
	lda de,(ix+5)		; F4 05 39
	lda de,(hl+a)		; F7 39
	lda hl,(ix+5)		; F4 05 3A
	lda hl,(hl+a)		; F7 3A
	lda ix,(ix+5)		; F4 05 3C
	lda ix,(hl+a)		; F7 3C
	lda iy,(ix+5)		; F4 05 3D
	lda iy,(hl+a)		; F7 3D
	lda sp,(ix+5)		; F4 05 3E
	lda sp,(hl+a)		; F7 3E
	lda hl,(iy-1)		; F5 FF 3A
	lda hl,(sp+0x10)		; F6 10 3A
	lda hl,3(sp)		; F6 03 3A
	ex de,hl		; 08
	ex hl,de		; 08
	ex af,af'		; 09
	ex af',af		; 09
	ex (bc),bc		; E0 50
	ex (bc),de		; E0 51
	ex (bc),hl		; E0 52
	ex (bc),ix		; E0 54
	ex (bc),iy		; E0 55
	ex (bc),sp		; E0 56
	ex (de),bc		; E1 50
	ex (de),de		; E1 51
	ex (de),hl		; E1 52
	ex (de),ix		; E1 54
	ex (de),iy		; E1 55
	ex (de),sp		; E1 56
	ex (hl),bc		; E2 50
	ex (hl),de		; E2 51
	ex (hl),hl		; E2 52
	ex (hl),ix		; E2 54
	ex (hl),iy		; E2 55
	ex (hl),sp		; E2 56
	ex (ix),bc		; E4 50
	ex (ix),de		; E4 51
	ex (ix),hl		; E4 52
	ex (ix),ix		; E4 54
	ex (ix),iy		; E4 55
	ex (ix),sp		; E4 56
	ex (iy),bc		; E5 50
	ex (iy),de		; E5 51
	ex (iy),hl		; E5 52
	ex (iy),ix		; E5 54
	ex (iy),iy		; E5 55
	ex (iy),sp		; E5 56
	ex (sp),bc		; E6 50
	ex (sp),de		; E6 51
	ex (sp),hl		; E6 52
	ex (sp),ix		; E6 54
	ex (sp),iy		; E6 55
	ex (sp),sp		; E6 56
	ex (0x1234),bc		; E3 34 12 50
	ex (0x1234),de		; E3 34 12 51
	ex (0x1234),hl		; E3 34 12 52
	ex (0x1234),ix		; E3 34 12 54
	ex (0x1234),iy		; E3 34 12 55
	ex (0x1234),sp		; E3 34 12 56
	ex (0xFF20),bc		; E7 20 50
	ex (0xFF20),de		; E7 20 51
	ex (0xFF20),hl		; E7 20 52
	ex (0xFF20),ix		; E7 20 54
	ex (0xFF20),iy		; E7 20 55
	ex (0xFF20),sp		; E7 20 56
	ex (*0x21),bc		; E7 21 50
	ex (*0x21),de		; E7 21 51
	ex (*0x21),hl		; E7 21 52
	ex (*0x21),ix		; E7 21 54
	ex (*0x21),iy		; E7 21 55
	ex (*0x21),sp		; E7 21 56
	ex *0x22,bc		; E7 22 50
	ex *0x22,de		; E7 22 51
	ex *0x22,hl		; E7 22 52
	ex *0x22,ix		; E7 22 54
	ex *0x22,iy		; E7 22 55
	ex *0x22,sp		; E7 22 56
	ex *0xFFFF,bc		; E7 FF 50
	ex *0xFFFF,de		; E7 FF 51
	ex *0xFFFF,hl		; E7 FF 52
	ex *0xFFFF,ix		; E7 FF 54
	ex *0xFFFF,iy		; E7 FF 55
	ex *0xFFFF,sp		; E7 FF 56
	ex (ix+5),bc		; F0 05 50
	ex (ix+5),de		; F0 05 51
	ex (ix+5),hl		; F0 05 52
	ex (ix+5),ix		; F0 05 54
	ex (ix+5),iy		; F0 05 55
	ex (ix+5),sp		; F0 05 56
	ex (iy-3),bc		; F1 FD 50
	ex (iy-3),de		; F1 FD 51
	ex (iy-3),hl		; F1 FD 52
	ex (iy-3),ix		; F1 FD 54
	ex (iy-3),iy		; F1 FD 55
	ex (iy-3),sp		; F1 FD 56
	ex (sp+127),bc		; F2 7F 50
	ex (sp+127),de		; F2 7F 51
	ex (sp+127),hl		; F2 7F 52
	ex (sp+127),ix		; F2 7F 54
	ex (sp+127),iy		; F2 7F 55
	ex (sp+127),sp		; F2 7F 56
	ex -128(ix),bc		; F0 80 50
	ex -128(ix),de		; F0 80 51
	ex -128(ix),hl		; F0 80 52
	ex -128(ix),ix		; F0 80 54
	ex -128(ix),iy		; F0 80 55
	ex -128(ix),sp		; F0 80 56
	ex 0(iy),bc		; F1 00 50
	ex 0(iy),de		; F1 00 51
	ex 0(iy),hl		; F1 00 52
	ex 0(iy),ix		; F1 00 54
	ex 0(iy),iy		; F1 00 55
	ex 0(iy),sp		; F1 00 56
	ex (hl+a),bc		; F3 50
	ex (hl+a),de		; F3 51
	ex (hl+a),hl		; F3 52
	ex (hl+a),ix		; F3 54
	ex (hl+a),iy		; F3 55
	ex (hl+a),sp		; F3 56
	add a,b		; F8 60
	add b,#0x12		; F8 68 12
	add a,c		; F9 60
	add c,#0x12		; F9 68 12
	add a,d		; FA 60
	add d,#0x12		; FA 68 12
	add a,e		; FB 60
	add e,#0x12		; FB 68 12
	add a,h		; FC 60
	add h,#0x12		; FC 68 12
	add a,l		; FD 60
	add l,#0x12		; FD 68 12
	add a,a		; FE 60
	add a,#0x12		; 68 12
	add a,(bc)		; E0 60
	add (bc),#0x34		; E8 68 34
	add a,(de)		; E1 60
	add (de),#0x34		; E9 68 34
	add a,(hl)		; E2 60
	add (hl),#0x34		; EA 68 34
	add a,(ix)		; E4 60
	add (ix),#0x34		; EC 68 34
	add a,(iy)		; E5 60
	add (iy),#0x34		; ED 68 34
	add a,(sp)		; E6 60
	add (sp),#0x34		; EE 68 34
	add a,(0x1234)		; E3 34 12 60
	add (0x1234),#0x34		; EB 34 12 68 34
	add a,(0xFF20)		; 60 20
	add (0xFF20),#0x34		; EF 20 68 34
	add a,(*0x21)		; 60 21
	add (*0x21),#0x34		; EF 21 68 34
	add a,*0x22		; 60 22
	add *0x22,#0x34		; EF 22 68 34
	add a,*0xFFFF		; 60 FF
	add *0xFFFF,#0x34		; EF FF 68 34
	add a,(ix+5)		; F0 05 60
	add (ix+5),#0x34		; F4 05 68 34
	add a,(iy-3)		; F1 FD 60
	add (iy-3),#0x34		; F5 FD 68 34
	add a,(sp+127)		; F2 7F 60
	add (sp+127),#0x34		; F6 7F 68 34
	add a,-128(ix)		; F0 80 60
	add -128(ix),#0x34		; F4 80 68 34
	add a,0(iy)		; F1 00 60
	add 0(iy),#0x34		; F5 00 68 34
	add a,(hl+a)		; F3 60
	add (hl+a),#0x34		; F7 68 34
	add hl,bc		; F8 70
	add hl,de		; F9 70
	add hl,hl		; FA 70
	add hl,ix		; FC 70
	add hl,iy		; FD 70
	add hl,sp		; FE 70
	add hl,#0x1234		; 78 34 12
	add hl,(bc)		; E0 70
	add hl,(de)		; E1 70
	add hl,(hl)		; E2 70
	add hl,(ix)		; E4 70
	add hl,(iy)		; E5 70
	add hl,(sp)		; E6 70
	add hl,(0x1234)		; E3 34 12 70
	add hl,(0xFF20)		; 70 20
	add hl,(*0x21)		; 70 21
	add hl,*0x22		; 70 22
	add hl,*0xFFFF		; 70 FF
	add hl,(ix+5)		; F0 05 70
	add hl,(iy-3)		; F1 FD 70
	add hl,(sp+127)		; F2 7F 70
	add hl,-128(ix)		; F0 80 70
	add hl,0(iy)		; F1 00 70
	add hl,(hl+a)		; F3 70
	adc a,b		; F8 61
	adc b,#0x12		; F8 69 12
	adc a,c		; F9 61
	adc c,#0x12		; F9 69 12
	adc a,d		; FA 61
	adc d,#0x12		; FA 69 12
	adc a,e		; FB 61
	adc e,#0x12		; FB 69 12
	adc a,h		; FC 61
	adc h,#0x12		; FC 69 12
	adc a,l		; FD 61
	adc l,#0x12		; FD 69 12
	adc a,a		; FE 61
	adc a,#0x12		; 69 12
	adc a,(bc)		; E0 61
	adc (bc),#0x34		; E8 69 34
	adc a,(de)		; E1 61
	adc (de),#0x34		; E9 69 34
	adc a,(hl)		; E2 61
	adc (hl),#0x34		; EA 69 34
	adc a,(ix)		; E4 61
	adc (ix),#0x34		; EC 69 34
	adc a,(iy)		; E5 61
	adc (iy),#0x34		; ED 69 34
	adc a,(sp)		; E6 61
	adc (sp),#0x34		; EE 69 34
	adc a,(0x1234)		; E3 34 12 61
	adc (0x1234),#0x34		; EB 34 12 69 34
	adc a,(0xFF20)		; 61 20
	adc (0xFF20),#0x34		; EF 20 69 34
	adc a,(*0x21)		; 61 21
	adc (*0x21),#0x34		; EF 21 69 34
	adc a,*0x22		; 61 22
	adc *0x22,#0x34		; EF 22 69 34
	adc a,*0xFFFF		; 61 FF
	adc *0xFFFF,#0x34		; EF FF 69 34
	adc a,(ix+5)		; F0 05 61
	adc (ix+5),#0x34		; F4 05 69 34
	adc a,(iy-3)		; F1 FD 61
	adc (iy-3),#0x34		; F5 FD 69 34
	adc a,(sp+127)		; F2 7F 61
	adc (sp+127),#0x34		; F6 7F 69 34
	adc a,-128(ix)		; F0 80 61
	adc -128(ix),#0x34		; F4 80 69 34
	adc a,0(iy)		; F1 00 61
	adc 0(iy),#0x34		; F5 00 69 34
	adc a,(hl+a)		; F3 61
	adc (hl+a),#0x34		; F7 69 34
	adc hl,bc		; F8 71
	adc hl,de		; F9 71
	adc hl,hl		; FA 71
	adc hl,ix		; FC 71
	adc hl,iy		; FD 71
	adc hl,sp		; FE 71
	adc hl,#0x1234		; 79 34 12
	adc hl,(bc)		; E0 71
	adc hl,(de)		; E1 71
	adc hl,(hl)		; E2 71
	adc hl,(ix)		; E4 71
	adc hl,(iy)		; E5 71
	adc hl,(sp)		; E6 71
	adc hl,(0x1234)		; E3 34 12 71
	adc hl,(0xFF20)		; 71 20
	adc hl,(*0x21)		; 71 21
	adc hl,*0x22		; 71 22
	adc hl,*0xFFFF		; 71 FF
	adc hl,(ix+5)		; F0 05 71
	adc hl,(iy-3)		; F1 FD 71
	adc hl,(sp+127)		; F2 7F 71
	adc hl,-128(ix)		; F0 80 71
	adc hl,0(iy)		; F1 00 71
	adc hl,(hl+a)		; F3 71
	sub a,b		; F8 62
	sub b,#0x12		; F8 6A 12
	sub a,c		; F9 62
	sub c,#0x12		; F9 6A 12
	sub a,d		; FA 62
	sub d,#0x12		; FA 6A 12
	sub a,e		; FB 62
	sub e,#0x12		; FB 6A 12
	sub a,h		; FC 62
	sub h,#0x12		; FC 6A 12
	sub a,l		; FD 62
	sub l,#0x12		; FD 6A 12
	sub a,a		; FE 62
	sub a,#0x12		; 6A 12
	sub a,(bc)		; E0 62
	sub (bc),#0x34		; E8 6A 34
	sub a,(de)		; E1 62
	sub (de),#0x34		; E9 6A 34
	sub a,(hl)		; E2 62
	sub (hl),#0x34		; EA 6A 34
	sub a,(ix)		; E4 62
	sub (ix),#0x34		; EC 6A 34
	sub a,(iy)		; E5 62
	sub (iy),#0x34		; ED 6A 34
	sub a,(sp)		; E6 62
	sub (sp),#0x34		; EE 6A 34
	sub a,(0x1234)		; E3 34 12 62
	sub (0x1234),#0x34		; EB 34 12 6A 34
	sub a,(0xFF20)		; 62 20
	sub (0xFF20),#0x34		; EF 20 6A 34
	sub a,(*0x21)		; 62 21
	sub (*0x21),#0x34		; EF 21 6A 34
	sub a,*0x22		; 62 22
	sub *0x22,#0x34		; EF 22 6A 34
	sub a,*0xFFFF		; 62 FF
	sub *0xFFFF,#0x34		; EF FF 6A 34
	sub a,(ix+5)		; F0 05 62
	sub (ix+5),#0x34		; F4 05 6A 34
	sub a,(iy-3)		; F1 FD 62
	sub (iy-3),#0x34		; F5 FD 6A 34
	sub a,(sp+127)		; F2 7F 62
	sub (sp+127),#0x34		; F6 7F 6A 34
	sub a,-128(ix)		; F0 80 62
	sub -128(ix),#0x34		; F4 80 6A 34
	sub a,0(iy)		; F1 00 62
	sub 0(iy),#0x34		; F5 00 6A 34
	sub a,(hl+a)		; F3 62
	sub (hl+a),#0x34		; F7 6A 34
	sub hl,bc		; F8 72
	sub hl,de		; F9 72
	sub hl,hl		; FA 72
	sub hl,ix		; FC 72
	sub hl,iy		; FD 72
	sub hl,sp		; FE 72
	sub hl,#0x1234		; 7A 34 12
	sub hl,(bc)		; E0 72
	sub hl,(de)		; E1 72
	sub hl,(hl)		; E2 72
	sub hl,(ix)		; E4 72
	sub hl,(iy)		; E5 72
	sub hl,(sp)		; E6 72
	sub hl,(0x1234)		; E3 34 12 72
	sub hl,(0xFF20)		; 72 20
	sub hl,(*0x21)		; 72 21
	sub hl,*0x22		; 72 22
	sub hl,*0xFFFF		; 72 FF
	sub hl,(ix+5)		; F0 05 72
	sub hl,(iy-3)		; F1 FD 72
	sub hl,(sp+127)		; F2 7F 72
	sub hl,-128(ix)		; F0 80 72
	sub hl,0(iy)		; F1 00 72
	sub hl,(hl+a)		; F3 72
	sbc a,b		; F8 63
	sbc b,#0x12		; F8 6B 12
	sbc a,c		; F9 63
	sbc c,#0x12		; F9 6B 12
	sbc a,d		; FA 63
	sbc d,#0x12		; FA 6B 12
	sbc a,e		; FB 63
	sbc e,#0x12		; FB 6B 12
	sbc a,h		; FC 63
	sbc h,#0x12		; FC 6B 12
	sbc a,l		; FD 63
	sbc l,#0x12		; FD 6B 12
	sbc a,a		; FE 63
	sbc a,#0x12		; 6B 12
	sbc a,(bc)		; E0 63
	sbc (bc),#0x34		; E8 6B 34
	sbc a,(de)		; E1 63
	sbc (de),#0x34		; E9 6B 34
	sbc a,(hl)		; E2 63
	sbc (hl),#0x34		; EA 6B 34
	sbc a,(ix)		; E4 63
	sbc (ix),#0x34		; EC 6B 34
	sbc a,(iy)		; E5 63
	sbc (iy),#0x34		; ED 6B 34
	sbc a,(sp)		; E6 63
	sbc (sp),#0x34		; EE 6B 34
	sbc a,(0x1234)		; E3 34 12 63
	sbc (0x1234),#0x34		; EB 34 12 6B 34
	sbc a,(0xFF20)		; 63 20
	sbc (0xFF20),#0x34		; EF 20 6B 34
	sbc a,(*0x21)		; 63 21
	sbc (*0x21),#0x34		; EF 21 6B 34
	sbc a,*0x22		; 63 22
	sbc *0x22,#0x34		; EF 22 6B 34
	sbc a,*0xFFFF		; 63 FF
	sbc *0xFFFF,#0x34		; EF FF 6B 34
	sbc a,(ix+5)		; F0 05 63
	sbc (ix+5),#0x34		; F4 05 6B 34
	sbc a,(iy-3)		; F1 FD 63
	sbc (iy-3),#0x34		; F5 FD 6B 34
	sbc a,(sp+127)		; F2 7F 63
	sbc (sp+127),#0x34		; F6 7F 6B 34
	sbc a,-128(ix)		; F0 80 63
	sbc -128(ix),#0x34		; F4 80 6B 34
	sbc a,0(iy)		; F1 00 63
	sbc 0(iy),#0x34		; F5 00 6B 34
	sbc a,(hl+a)		; F3 63
	sbc (hl+a),#0x34		; F7 6B 34
	sbc hl,bc		; F8 73
	sbc hl,de		; F9 73
	sbc hl,hl		; FA 73
	sbc hl,ix		; FC 73
	sbc hl,iy		; FD 73
	sbc hl,sp		; FE 73
	sbc hl,#0x1234		; 7B 34 12
	sbc hl,(bc)		; E0 73
	sbc hl,(de)		; E1 73
	sbc hl,(hl)		; E2 73
	sbc hl,(ix)		; E4 73
	sbc hl,(iy)		; E5 73
	sbc hl,(sp)		; E6 73
	sbc hl,(0x1234)		; E3 34 12 73
	sbc hl,(0xFF20)		; 73 20
	sbc hl,(*0x21)		; 73 21
	sbc hl,*0x22		; 73 22
	sbc hl,*0xFFFF		; 73 FF
	sbc hl,(ix+5)		; F0 05 73
	sbc hl,(iy-3)		; F1 FD 73
	sbc hl,(sp+127)		; F2 7F 73
	sbc hl,-128(ix)		; F0 80 73
	sbc hl,0(iy)		; F1 00 73
	sbc hl,(hl+a)		; F3 73
	and a,b		; F8 64
	and b,#0x12		; F8 6C 12
	and a,c		; F9 64
	and c,#0x12		; F9 6C 12
	and a,d		; FA 64
	and d,#0x12		; FA 6C 12
	and a,e		; FB 64
	and e,#0x12		; FB 6C 12
	and a,h		; FC 64
	and h,#0x12		; FC 6C 12
	and a,l		; FD 64
	and l,#0x12		; FD 6C 12
	and a,a		; FE 64
	and a,#0x12		; 6C 12
	and a,(bc)		; E0 64
	and (bc),#0x34		; E8 6C 34
	and a,(de)		; E1 64
	and (de),#0x34		; E9 6C 34
	and a,(hl)		; E2 64
	and (hl),#0x34		; EA 6C 34
	and a,(ix)		; E4 64
	and (ix),#0x34		; EC 6C 34
	and a,(iy)		; E5 64
	and (iy),#0x34		; ED 6C 34
	and a,(sp)		; E6 64
	and (sp),#0x34		; EE 6C 34
	and a,(0x1234)		; E3 34 12 64
	and (0x1234),#0x34		; EB 34 12 6C 34
	and a,(0xFF20)		; 64 20
	and (0xFF20),#0x34		; EF 20 6C 34
	and a,(*0x21)		; 64 21
	and (*0x21),#0x34		; EF 21 6C 34
	and a,*0x22		; 64 22
	and *0x22,#0x34		; EF 22 6C 34
	and a,*0xFFFF		; 64 FF
	and *0xFFFF,#0x34		; EF FF 6C 34
	and a,(ix+5)		; F0 05 64
	and (ix+5),#0x34		; F4 05 6C 34
	and a,(iy-3)		; F1 FD 64
	and (iy-3),#0x34		; F5 FD 6C 34
	and a,(sp+127)		; F2 7F 64
	and (sp+127),#0x34		; F6 7F 6C 34
	and a,-128(ix)		; F0 80 64
	and -128(ix),#0x34		; F4 80 6C 34
	and a,0(iy)		; F1 00 64
	and 0(iy),#0x34		; F5 00 6C 34
	and a,(hl+a)		; F3 64
	and (hl+a),#0x34		; F7 6C 34
	and hl,bc		; F8 74
	and hl,de		; F9 74
	and hl,hl		; FA 74
	and hl,ix		; FC 74
	and hl,iy		; FD 74
	and hl,sp		; FE 74
	and hl,#0x1234		; 7C 34 12
	and hl,(bc)		; E0 74
	and hl,(de)		; E1 74
	and hl,(hl)		; E2 74
	and hl,(ix)		; E4 74
	and hl,(iy)		; E5 74
	and hl,(sp)		; E6 74
	and hl,(0x1234)		; E3 34 12 74
	and hl,(0xFF20)		; 74 20
	and hl,(*0x21)		; 74 21
	and hl,*0x22		; 74 22
	and hl,*0xFFFF		; 74 FF
	and hl,(ix+5)		; F0 05 74
	and hl,(iy-3)		; F1 FD 74
	and hl,(sp+127)		; F2 7F 74
	and hl,-128(ix)		; F0 80 74
	and hl,0(iy)		; F1 00 74
	and hl,(hl+a)		; F3 74
	xor a,b		; F8 65
	xor b,#0x12		; F8 6D 12
	xor a,c		; F9 65
	xor c,#0x12		; F9 6D 12
	xor a,d		; FA 65
	xor d,#0x12		; FA 6D 12
	xor a,e		; FB 65
	xor e,#0x12		; FB 6D 12
	xor a,h		; FC 65
	xor h,#0x12		; FC 6D 12
	xor a,l		; FD 65
	xor l,#0x12		; FD 6D 12
	xor a,a		; FE 65
	xor a,#0x12		; 6D 12
	xor a,(bc)		; E0 65
	xor (bc),#0x34		; E8 6D 34
	xor a,(de)		; E1 65
	xor (de),#0x34		; E9 6D 34
	xor a,(hl)		; E2 65
	xor (hl),#0x34		; EA 6D 34
	xor a,(ix)		; E4 65
	xor (ix),#0x34		; EC 6D 34
	xor a,(iy)		; E5 65
	xor (iy),#0x34		; ED 6D 34
	xor a,(sp)		; E6 65
	xor (sp),#0x34		; EE 6D 34
	xor a,(0x1234)		; E3 34 12 65
	xor (0x1234),#0x34		; EB 34 12 6D 34
	xor a,(0xFF20)		; 65 20
	xor (0xFF20),#0x34		; EF 20 6D 34
	xor a,(*0x21)		; 65 21
	xor (*0x21),#0x34		; EF 21 6D 34
	xor a,*0x22		; 65 22
	xor *0x22,#0x34		; EF 22 6D 34
	xor a,*0xFFFF		; 65 FF
	xor *0xFFFF,#0x34		; EF FF 6D 34
	xor a,(ix+5)		; F0 05 65
	xor (ix+5),#0x34		; F4 05 6D 34
	xor a,(iy-3)		; F1 FD 65
	xor (iy-3),#0x34		; F5 FD 6D 34
	xor a,(sp+127)		; F2 7F 65
	xor (sp+127),#0x34		; F6 7F 6D 34
	xor a,-128(ix)		; F0 80 65
	xor -128(ix),#0x34		; F4 80 6D 34
	xor a,0(iy)		; F1 00 65
	xor 0(iy),#0x34		; F5 00 6D 34
	xor a,(hl+a)		; F3 65
	xor (hl+a),#0x34		; F7 6D 34
	xor hl,bc		; F8 75
	xor hl,de		; F9 75
	xor hl,hl		; FA 75
	xor hl,ix		; FC 75
	xor hl,iy		; FD 75
	xor hl,sp		; FE 75
	xor hl,#0x1234		; 7D 34 12
	xor hl,(bc)		; E0 75
	xor hl,(de)		; E1 75
	xor hl,(hl)		; E2 75
	xor hl,(ix)		; E4 75
	xor hl,(iy)		; E5 75
	xor hl,(sp)		; E6 75
	xor hl,(0x1234)		; E3 34 12 75
	xor hl,(0xFF20)		; 75 20
	xor hl,(*0x21)		; 75 21
	xor hl,*0x22		; 75 22
	xor hl,*0xFFFF		; 75 FF
	xor hl,(ix+5)		; F0 05 75
	xor hl,(iy-3)		; F1 FD 75
	xor hl,(sp+127)		; F2 7F 75
	xor hl,-128(ix)		; F0 80 75
	xor hl,0(iy)		; F1 00 75
	xor hl,(hl+a)		; F3 75
	or a,b		; F8 66
	or b,#0x12		; F8 6E 12
	or a,c		; F9 66
	or c,#0x12		; F9 6E 12
	or a,d		; FA 66
	or d,#0x12		; FA 6E 12
	or a,e		; FB 66
	or e,#0x12		; FB 6E 12
	or a,h		; FC 66
	or h,#0x12		; FC 6E 12
	or a,l		; FD 66
	or l,#0x12		; FD 6E 12
	or a,a		; FE 66
	or a,#0x12		; 6E 12
	or a,(bc)		; E0 66
	or (bc),#0x34		; E8 6E 34
	or a,(de)		; E1 66
	or (de),#0x34		; E9 6E 34
	or a,(hl)		; E2 66
	or (hl),#0x34		; EA 6E 34
	or a,(ix)		; E4 66
	or (ix),#0x34		; EC 6E 34
	or a,(iy)		; E5 66
	or (iy),#0x34		; ED 6E 34
	or a,(sp)		; E6 66
	or (sp),#0x34		; EE 6E 34
	or a,(0x1234)		; E3 34 12 66
	or (0x1234),#0x34		; EB 34 12 6E 34
	or a,(0xFF20)		; 66 20
	or (0xFF20),#0x34		; EF 20 6E 34
	or a,(*0x21)		; 66 21
	or (*0x21),#0x34		; EF 21 6E 34
	or a,*0x22		; 66 22
	or *0x22,#0x34		; EF 22 6E 34
	or a,*0xFFFF		; 66 FF
	or *0xFFFF,#0x34		; EF FF 6E 34
	or a,(ix+5)		; F0 05 66
	or (ix+5),#0x34		; F4 05 6E 34
	or a,(iy-3)		; F1 FD 66
	or (iy-3),#0x34		; F5 FD 6E 34
	or a,(sp+127)		; F2 7F 66
	or (sp+127),#0x34		; F6 7F 6E 34
	or a,-128(ix)		; F0 80 66
	or -128(ix),#0x34		; F4 80 6E 34
	or a,0(iy)		; F1 00 66
	or 0(iy),#0x34		; F5 00 6E 34
	or a,(hl+a)		; F3 66
	or (hl+a),#0x34		; F7 6E 34
	or hl,bc		; F8 76
	or hl,de		; F9 76
	or hl,hl		; FA 76
	or hl,ix		; FC 76
	or hl,iy		; FD 76
	or hl,sp		; FE 76
	or hl,#0x1234		; 7E 34 12
	or hl,(bc)		; E0 76
	or hl,(de)		; E1 76
	or hl,(hl)		; E2 76
	or hl,(ix)		; E4 76
	or hl,(iy)		; E5 76
	or hl,(sp)		; E6 76
	or hl,(0x1234)		; E3 34 12 76
	or hl,(0xFF20)		; 76 20
	or hl,(*0x21)		; 76 21
	or hl,*0x22		; 76 22
	or hl,*0xFFFF		; 76 FF
	or hl,(ix+5)		; F0 05 76
	or hl,(iy-3)		; F1 FD 76
	or hl,(sp+127)		; F2 7F 76
	or hl,-128(ix)		; F0 80 76
	or hl,0(iy)		; F1 00 76
	or hl,(hl+a)		; F3 76
	cp a,b		; F8 67
	cp b,#0x12		; F8 6F 12
	cp a,c		; F9 67
	cp c,#0x12		; F9 6F 12
	cp a,d		; FA 67
	cp d,#0x12		; FA 6F 12
	cp a,e		; FB 67
	cp e,#0x12		; FB 6F 12
	cp a,h		; FC 67
	cp h,#0x12		; FC 6F 12
	cp a,l		; FD 67
	cp l,#0x12		; FD 6F 12
	cp a,a		; FE 67
	cp a,#0x12		; 6F 12
	cp a,(bc)		; E0 67
	cp (bc),#0x34		; E8 6F 34
	cp a,(de)		; E1 67
	cp (de),#0x34		; E9 6F 34
	cp a,(hl)		; E2 67
	cp (hl),#0x34		; EA 6F 34
	cp a,(ix)		; E4 67
	cp (ix),#0x34		; EC 6F 34
	cp a,(iy)		; E5 67
	cp (iy),#0x34		; ED 6F 34
	cp a,(sp)		; E6 67
	cp (sp),#0x34		; EE 6F 34
	cp a,(0x1234)		; E3 34 12 67
	cp (0x1234),#0x34		; EB 34 12 6F 34
	cp a,(0xFF20)		; 67 20
	cp (0xFF20),#0x34		; EF 20 6F 34
	cp a,(*0x21)		; 67 21
	cp (*0x21),#0x34		; EF 21 6F 34
	cp a,*0x22		; 67 22
	cp *0x22,#0x34		; EF 22 6F 34
	cp a,*0xFFFF		; 67 FF
	cp *0xFFFF,#0x34		; EF FF 6F 34
	cp a,(ix+5)		; F0 05 67
	cp (ix+5),#0x34		; F4 05 6F 34
	cp a,(iy-3)		; F1 FD 67
	cp (iy-3),#0x34		; F5 FD 6F 34
	cp a,(sp+127)		; F2 7F 67
	cp (sp+127),#0x34		; F6 7F 6F 34
	cp a,-128(ix)		; F0 80 67
	cp -128(ix),#0x34		; F4 80 6F 34
	cp a,0(iy)		; F1 00 67
	cp 0(iy),#0x34		; F5 00 6F 34
	cp a,(hl+a)		; F3 67
	cp (hl+a),#0x34		; F7 6F 34
	cp hl,bc		; F8 77
	cp hl,de		; F9 77
	cp hl,hl		; FA 77
	cp hl,ix		; FC 77
	cp hl,iy		; FD 77
	cp hl,sp		; FE 77
	cp hl,#0x1234		; 7F 34 12
	cp hl,(bc)		; E0 77
	cp hl,(de)		; E1 77
	cp hl,(hl)		; E2 77
	cp hl,(ix)		; E4 77
	cp hl,(iy)		; E5 77
	cp hl,(sp)		; E6 77
	cp hl,(0x1234)		; E3 34 12 77
	cp hl,(0xFF20)		; 77 20
	cp hl,(*0x21)		; 77 21
	cp hl,*0x22		; 77 22
	cp hl,*0xFFFF		; 77 FF
	cp hl,(ix+5)		; F0 05 77
	cp hl,(iy-3)		; F1 FD 77
	cp hl,(sp+127)		; F2 7F 77
	cp hl,-128(ix)		; F0 80 77
	cp hl,0(iy)		; F1 00 77
	cp hl,(hl+a)		; F3 77
	add a,#0		; 68 00
	add a,#255		; 68 FF
	add a,#256		; 68 00
	add a,#-1		; 68 FF
	cp a,0x20		; 6F 20
	add ix,bc		; F8 14
	add ix,de		; F9 14
	add ix,hl		; FA 14
	add ix,ix		; FC 14
	add ix,iy		; FD 14
	add ix,sp		; FE 14
	add ix,#0x1234		; 14 34 12
	add ix,(bc)		; E0 14
	add ix,(de)		; E1 14
	add ix,(hl)		; E2 14
	add ix,(ix)		; E4 14
	add ix,(iy)		; E5 14
	add ix,(sp)		; E6 14
	add ix,(0x1234)		; E3 34 12 14
	add ix,(ix+5)		; F0 05 14
	add ix,(iy-3)		; F1 FD 14
	add ix,(sp+127)		; F2 7F 14
	add ix,-128(ix)		; F0 80 14
	add ix,0(iy)		; F1 00 14
	add ix,(hl+a)		; F3 14
	add iy,bc		; F8 15
	add iy,de		; F9 15
	add iy,hl		; FA 15
	add iy,ix		; FC 15
	add iy,iy		; FD 15
	add iy,sp		; FE 15
	add iy,#0x1234		; 15 34 12
	add iy,(bc)		; E0 15
	add iy,(de)		; E1 15
	add iy,(hl)		; E2 15
	add iy,(ix)		; E4 15
	add iy,(iy)		; E5 15
	add iy,(sp)		; E6 15
	add iy,(0x1234)		; E3 34 12 15
	add iy,(ix+5)		; F0 05 15
	add iy,(iy-3)		; F1 FD 15
	add iy,(sp+127)		; F2 7F 15
	add iy,-128(ix)		; F0 80 15
	add iy,0(iy)		; F1 00 15
	add iy,(hl+a)		; F3 15
	add sp,bc		; F8 16
	add sp,de		; F9 16
	add sp,hl		; FA 16
	add sp,ix		; FC 16
	add sp,iy		; FD 16
	add sp,sp		; FE 16
	add sp,#0x1234		; 16 34 12
	add sp,(bc)		; E0 16
	add sp,(de)		; E1 16
	add sp,(hl)		; E2 16
	add sp,(ix)		; E4 16
	add sp,(iy)		; E5 16
	add sp,(sp)		; E6 16
	add sp,(0x1234)		; E3 34 12 16
	add sp,(ix+5)		; F0 05 16
	add sp,(iy-3)		; F1 FD 16
	add sp,(sp+127)		; F2 7F 16
	add sp,-128(ix)		; F0 80 16
	add sp,0(iy)		; F1 00 16
	add sp,(hl+a)		; F3 16
	inc b		; 80
	dec b		; 88
	inc c		; 81
	dec c		; 89
	inc d		; 82
	dec d		; 8A
	inc e		; 83
	dec e		; 8B
	inc h		; 84
	dec h		; 8C
	inc l		; 85
	dec l		; 8D
	inc a		; 86
	dec a		; 8E
	inc bc		; 90
	dec bc		; 98
	inc de		; 91
	dec de		; 99
	inc hl		; 92
	dec hl		; 9A
	inc ix		; 94
	dec ix		; 9C
	inc iy		; 95
	dec iy		; 9D
	inc sp		; 96
	dec sp		; 9E
	inc (bc)		; E0 87
	dec (bc)		; E0 8F
	incw (bc)		; E0 97
	decw (bc)		; E0 9F
	inc (de)		; E1 87
	dec (de)		; E1 8F
	incw (de)		; E1 97
	decw (de)		; E1 9F
	inc (hl)		; E2 87
	dec (hl)		; E2 8F
	incw (hl)		; E2 97
	decw (hl)		; E2 9F
	inc (ix)		; E4 87
	dec (ix)		; E4 8F
	incw (ix)		; E4 97
	decw (ix)		; E4 9F
	inc (iy)		; E5 87
	dec (iy)		; E5 8F
	incw (iy)		; E5 97
	decw (iy)		; E5 9F
	inc (sp)		; E6 87
	dec (sp)		; E6 8F
	incw (sp)		; E6 97
	decw (sp)		; E6 9F
	inc (0x1234)		; E3 34 12 87
	dec (0x1234)		; E3 34 12 8F
	incw (0x1234)		; E3 34 12 97
	decw (0x1234)		; E3 34 12 9F
	inc (0xFF20)		; 87 20
	dec (0xFF20)		; 8F 20
	incw (0xFF20)		; 97 20
	decw (0xFF20)		; 9F 20
	inc (*0x21)		; 87 21
	dec (*0x21)		; 8F 21
	incw (*0x21)		; 97 21
	decw (*0x21)		; 9F 21
	inc *0x22		; 87 22
	dec *0x22		; 8F 22
	incw *0x22		; 97 22
	decw *0x22		; 9F 22
	inc *0xFFFF		; 87 FF
	dec *0xFFFF		; 8F FF
	incw *0xFFFF		; 97 FF
	decw *0xFFFF		; 9F FF
	inc (ix+5)		; F0 05 87
	dec (ix+5)		; F0 05 8F
	incw (ix+5)		; F0 05 97
	decw (ix+5)		; F0 05 9F
	inc (iy-3)		; F1 FD 87
	dec (iy-3)		; F1 FD 8F
	incw (iy-3)		; F1 FD 97
	decw (iy-3)		; F1 FD 9F
	inc (sp+127)		; F2 7F 87
	dec (sp+127)		; F2 7F 8F
	incw (sp+127)		; F2 7F 97
	decw (sp+127)		; F2 7F 9F
	inc -128(ix)		; F0 80 87
	dec -128(ix)		; F0 80 8F
	incw -128(ix)		; F0 80 97
	decw -128(ix)		; F0 80 9F
	inc 0(iy)		; F1 00 87
	dec 0(iy)		; F1 00 8F
	incw 0(iy)		; F1 00 97
	decw 0(iy)		; F1 00 9F
	inc (hl+a)		; F3 87
	dec (hl+a)		; F3 8F
	incw (hl+a)		; F3 97
	decw (hl+a)		; F3 9F
	incx (0xFF40)		; 07 40
	decx (0xFF40)		; 0F 40
	incx *0x41		; 07 41
	decx (*0x42)		; 0F 42
	mul hl,#0x12		; 12 12
	mul hl,0x34		; 12 34
	mul hl,b		; F8 12
	mul hl,c		; F9 12
	mul hl,d		; FA 12
	mul hl,e		; FB 12
	mul hl,h		; FC 12
	mul hl,l		; FD 12
	mul hl,a		; FE 12
	mul hl,(bc)		; E0 12
	mul hl,(de)		; E1 12
	mul hl,(hl)		; E2 12
	mul hl,(ix)		; E4 12
	mul hl,(iy)		; E5 12
	mul hl,(sp)		; E6 12
	mul hl,(0x1234)		; E3 34 12 12
	mul hl,(0xFF20)		; E7 20 12
	mul hl,(*0x21)		; E7 21 12
	mul hl,*0x22		; E7 22 12
	mul hl,*0xFFFF		; E7 FF 12
	mul hl,(ix+5)		; F0 05 12
	mul hl,(iy-3)		; F1 FD 12
	mul hl,(sp+127)		; F2 7F 12
	mul hl,-128(ix)		; F0 80 12
	mul hl,0(iy)		; F1 00 12
	mul hl,(hl+a)		; F3 12
	div hl,#0x12		; 13 12
	div hl,0x34		; 13 34
	div hl,b		; F8 13
	div hl,c		; F9 13
	div hl,d		; FA 13
	div hl,e		; FB 13
	div hl,h		; FC 13
	div hl,l		; FD 13
	div hl,a		; FE 13
	div hl,(bc)		; E0 13
	div hl,(de)		; E1 13
	div hl,(hl)		; E2 13
	div hl,(ix)		; E4 13
	div hl,(iy)		; E5 13
	div hl,(sp)		; E6 13
	div hl,(0x1234)		; E3 34 12 13
	div hl,(0xFF20)		; E7 20 13
	div hl,(*0x21)		; E7 21 13
	div hl,*0x22		; E7 22 13
	div hl,*0xFFFF		; E7 FF 13
	div hl,(ix+5)		; F0 05 13
	div hl,(iy-3)		; F1 FD 13
	div hl,(sp+127)		; F2 7F 13
	div hl,-128(ix)		; F0 80 13
	div hl,0(iy)		; F1 00 13
	div hl,(hl+a)		; F3 13
	rlc b		; F8 A0
	rlc c		; F9 A0
	rlc d		; FA A0
	rlc e		; FB A0
	rlc h		; FC A0
	rlc l		; FD A0
	rlc a		; FE A0
	rlc (bc)		; E0 A0
	rlc (de)		; E1 A0
	rlc (hl)		; E2 A0
	rlc (ix)		; E4 A0
	rlc (iy)		; E5 A0
	rlc (sp)		; E6 A0
	rlc (0x1234)		; E3 34 12 A0
	rlc (0xFF20)		; E7 20 A0
	rlc (*0x21)		; E7 21 A0
	rlc *0x22		; E7 22 A0
	rlc *0xFFFF		; E7 FF A0
	rlc (ix+5)		; F0 05 A0
	rlc (iy-3)		; F1 FD A0
	rlc (sp+127)		; F2 7F A0
	rlc -128(ix)		; F0 80 A0
	rlc 0(iy)		; F1 00 A0
	rlc (hl+a)		; F3 A0
	rrc b		; F8 A1
	rrc c		; F9 A1
	rrc d		; FA A1
	rrc e		; FB A1
	rrc h		; FC A1
	rrc l		; FD A1
	rrc a		; FE A1
	rrc (bc)		; E0 A1
	rrc (de)		; E1 A1
	rrc (hl)		; E2 A1
	rrc (ix)		; E4 A1
	rrc (iy)		; E5 A1
	rrc (sp)		; E6 A1
	rrc (0x1234)		; E3 34 12 A1
	rrc (0xFF20)		; E7 20 A1
	rrc (*0x21)		; E7 21 A1
	rrc *0x22		; E7 22 A1
	rrc *0xFFFF		; E7 FF A1
	rrc (ix+5)		; F0 05 A1
	rrc (iy-3)		; F1 FD A1
	rrc (sp+127)		; F2 7F A1
	rrc -128(ix)		; F0 80 A1
	rrc 0(iy)		; F1 00 A1
	rrc (hl+a)		; F3 A1
	rl b		; F8 A2
	rl c		; F9 A2
	rl d		; FA A2
	rl e		; FB A2
	rl h		; FC A2
	rl l		; FD A2
	rl a		; FE A2
	rl (bc)		; E0 A2
	rl (de)		; E1 A2
	rl (hl)		; E2 A2
	rl (ix)		; E4 A2
	rl (iy)		; E5 A2
	rl (sp)		; E6 A2
	rl (0x1234)		; E3 34 12 A2
	rl (0xFF20)		; E7 20 A2
	rl (*0x21)		; E7 21 A2
	rl *0x22		; E7 22 A2
	rl *0xFFFF		; E7 FF A2
	rl (ix+5)		; F0 05 A2
	rl (iy-3)		; F1 FD A2
	rl (sp+127)		; F2 7F A2
	rl -128(ix)		; F0 80 A2
	rl 0(iy)		; F1 00 A2
	rl (hl+a)		; F3 A2
	rr b		; F8 A3
	rr c		; F9 A3
	rr d		; FA A3
	rr e		; FB A3
	rr h		; FC A3
	rr l		; FD A3
	rr a		; FE A3
	rr (bc)		; E0 A3
	rr (de)		; E1 A3
	rr (hl)		; E2 A3
	rr (ix)		; E4 A3
	rr (iy)		; E5 A3
	rr (sp)		; E6 A3
	rr (0x1234)		; E3 34 12 A3
	rr (0xFF20)		; E7 20 A3
	rr (*0x21)		; E7 21 A3
	rr *0x22		; E7 22 A3
	rr *0xFFFF		; E7 FF A3
	rr (ix+5)		; F0 05 A3
	rr (iy-3)		; F1 FD A3
	rr (sp+127)		; F2 7F A3
	rr -128(ix)		; F0 80 A3
	rr 0(iy)		; F1 00 A3
	rr (hl+a)		; F3 A3
	sla b		; F8 A4
	sla c		; F9 A4
	sla d		; FA A4
	sla e		; FB A4
	sla h		; FC A4
	sla l		; FD A4
	sla a		; FE A4
	sla (bc)		; E0 A4
	sla (de)		; E1 A4
	sla (hl)		; E2 A4
	sla (ix)		; E4 A4
	sla (iy)		; E5 A4
	sla (sp)		; E6 A4
	sla (0x1234)		; E3 34 12 A4
	sla (0xFF20)		; E7 20 A4
	sla (*0x21)		; E7 21 A4
	sla *0x22		; E7 22 A4
	sla *0xFFFF		; E7 FF A4
	sla (ix+5)		; F0 05 A4
	sla (iy-3)		; F1 FD A4
	sla (sp+127)		; F2 7F A4
	sla -128(ix)		; F0 80 A4
	sla 0(iy)		; F1 00 A4
	sla (hl+a)		; F3 A4
	sra b		; F8 A5
	sra c		; F9 A5
	sra d		; FA A5
	sra e		; FB A5
	sra h		; FC A5
	sra l		; FD A5
	sra a		; FE A5
	sra (bc)		; E0 A5
	sra (de)		; E1 A5
	sra (hl)		; E2 A5
	sra (ix)		; E4 A5
	sra (iy)		; E5 A5
	sra (sp)		; E6 A5
	sra (0x1234)		; E3 34 12 A5
	sra (0xFF20)		; E7 20 A5
	sra (*0x21)		; E7 21 A5
	sra *0x22		; E7 22 A5
	sra *0xFFFF		; E7 FF A5
	sra (ix+5)		; F0 05 A5
	sra (iy-3)		; F1 FD A5
	sra (sp+127)		; F2 7F A5
	sra -128(ix)		; F0 80 A5
	sra 0(iy)		; F1 00 A5
	sra (hl+a)		; F3 A5
	sll b		; F8 A6
	sll c		; F9 A6
	sll d		; FA A6
	sll e		; FB A6
	sll h		; FC A6
	sll l		; FD A6
	sll a		; FE A6
	sll (bc)		; E0 A6
	sll (de)		; E1 A6
	sll (hl)		; E2 A6
	sll (ix)		; E4 A6
	sll (iy)		; E5 A6
	sll (sp)		; E6 A6
	sll (0x1234)		; E3 34 12 A6
	sll (0xFF20)		; E7 20 A6
	sll (*0x21)		; E7 21 A6
	sll *0x22		; E7 22 A6
	sll *0xFFFF		; E7 FF A6
	sll (ix+5)		; F0 05 A6
	sll (iy-3)		; F1 FD A6
	sll (sp+127)		; F2 7F A6
	sll -128(ix)		; F0 80 A6
	sll 0(iy)		; F1 00 A6
	sll (hl+a)		; F3 A6
	srl b		; F8 A7
	srl c		; F9 A7
	srl d		; FA A7
	srl e		; FB A7
	srl h		; FC A7
	srl l		; FD A7
	srl a		; FE A7
	srl (bc)		; E0 A7
	srl (de)		; E1 A7
	srl (hl)		; E2 A7
	srl (ix)		; E4 A7
	srl (iy)		; E5 A7
	srl (sp)		; E6 A7
	srl (0x1234)		; E3 34 12 A7
	srl (0xFF20)		; E7 20 A7
	srl (*0x21)		; E7 21 A7
	srl *0x22		; E7 22 A7
	srl *0xFFFF		; E7 FF A7
	srl (ix+5)		; F0 05 A7
	srl (iy-3)		; F1 FD A7
	srl (sp+127)		; F2 7F A7
	srl -128(ix)		; F0 80 A7
	srl 0(iy)		; F1 00 A7
	srl (hl+a)		; F3 A7
	rld (bc)		; E0 10
	rld (de)		; E1 10
	rld (hl)		; E2 10
	rld (ix)		; E4 10
	rld (iy)		; E5 10
	rld (sp)		; E6 10
	rld (0x1234)		; E3 34 12 10
	rld (0xFF20)		; E7 20 10
	rld (*0x21)		; E7 21 10
	rld *0x22		; E7 22 10
	rld *0xFFFF		; E7 FF 10
	rld (ix+5)		; F0 05 10
	rld (iy-3)		; F1 FD 10
	rld (sp+127)		; F2 7F 10
	rld -128(ix)		; F0 80 10
	rld 0(iy)		; F1 00 10
	rld (hl+a)		; F3 10
	rrd (bc)		; E0 11
	rrd (de)		; E1 11
	rrd (hl)		; E2 11
	rrd (ix)		; E4 11
	rrd (iy)		; E5 11
	rrd (sp)		; E6 11
	rrd (0x1234)		; E3 34 12 11
	rrd (0xFF20)		; E7 20 11
	rrd (*0x21)		; E7 21 11
	rrd *0x22		; E7 22 11
	rrd *0xFFFF		; E7 FF 11
	rrd (ix+5)		; F0 05 11
	rrd (iy-3)		; F1 FD 11
	rrd (sp+127)		; F2 7F 11
	rrd -128(ix)		; F0 80 11
	rrd 0(iy)		; F1 00 11
	rrd (hl+a)		; F3 11
	bit 0,(0xFF50)		; A8 50
	bit 0,b		; F8 A8
	bit 1,(0xFF50)		; A9 50
	bit 1,c		; F9 A9
	bit 2,(0xFF50)		; AA 50
	bit 2,d		; FA AA
	bit 3,(0xFF50)		; AB 50
	bit 3,e		; FB AB
	bit 4,(0xFF50)		; AC 50
	bit 4,h		; FC AC
	bit 5,(0xFF50)		; AD 50
	bit 5,l		; FD AD
	bit 6,(0xFF50)		; AE 50
	bit 6,a		; FE AE
	bit 7,(0xFF50)		; AF 50
	bit 7,b		; F8 AF
	bit 5,(bc)		; E0 AD
	bit 5,(de)		; E1 AD
	bit 5,(hl)		; E2 AD
	bit 5,(ix)		; E4 AD
	bit 5,(iy)		; E5 AD
	bit 5,(sp)		; E6 AD
	bit 5,(0x1234)		; E3 34 12 AD
	bit 5,(0xFF20)		; AD 20
	bit 5,(*0x21)		; AD 21
	bit 5,*0x22		; AD 22
	bit 5,*0xFFFF		; AD FF
	bit 5,(ix+5)		; F0 05 AD
	bit 5,(iy-3)		; F1 FD AD
	bit 5,(sp+127)		; F2 7F AD
	bit 5,-128(ix)		; F0 80 AD
	bit 5,0(iy)		; F1 00 AD
	bit 5,(hl+a)		; F3 AD
	set 0,(0xFF50)		; B8 50
	set 0,b		; F8 B8
	set 1,(0xFF50)		; B9 50
	set 1,c		; F9 B9
	set 2,(0xFF50)		; BA 50
	set 2,d		; FA BA
	set 3,(0xFF50)		; BB 50
	set 3,e		; FB BB
	set 4,(0xFF50)		; BC 50
	set 4,h		; FC BC
	set 5,(0xFF50)		; BD 50
	set 5,l		; FD BD
	set 6,(0xFF50)		; BE 50
	set 6,a		; FE BE
	set 7,(0xFF50)		; BF 50
	set 7,b		; F8 BF
	set 5,(bc)		; E0 BD
	set 5,(de)		; E1 BD
	set 5,(hl)		; E2 BD
	set 5,(ix)		; E4 BD
	set 5,(iy)		; E5 BD
	set 5,(sp)		; E6 BD
	set 5,(0x1234)		; E3 34 12 BD
	set 5,(0xFF20)		; BD 20
	set 5,(*0x21)		; BD 21
	set 5,*0x22		; BD 22
	set 5,*0xFFFF		; BD FF
	set 5,(ix+5)		; F0 05 BD
	set 5,(iy-3)		; F1 FD BD
	set 5,(sp+127)		; F2 7F BD
	set 5,-128(ix)		; F0 80 BD
	set 5,0(iy)		; F1 00 BD
	set 5,(hl+a)		; F3 BD
	res 0,(0xFF50)		; B0 50
	res 0,b		; F8 B0
	res 1,(0xFF50)		; B1 50
	res 1,c		; F9 B1
	res 2,(0xFF50)		; B2 50
	res 2,d		; FA B2
	res 3,(0xFF50)		; B3 50
	res 3,e		; FB B3
	res 4,(0xFF50)		; B4 50
	res 4,h		; FC B4
	res 5,(0xFF50)		; B5 50
	res 5,l		; FD B5
	res 6,(0xFF50)		; B6 50
	res 6,a		; FE B6
	res 7,(0xFF50)		; B7 50
	res 7,b		; F8 B7
	res 5,(bc)		; E0 B5
	res 5,(de)		; E1 B5
	res 5,(hl)		; E2 B5
	res 5,(ix)		; E4 B5
	res 5,(iy)		; E5 B5
	res 5,(sp)		; E6 B5
	res 5,(0x1234)		; E3 34 12 B5
	res 5,(0xFF20)		; B5 20
	res 5,(*0x21)		; B5 21
	res 5,*0x22		; B5 22
	res 5,*0xFFFF		; B5 FF
	res 5,(ix+5)		; F0 05 B5
	res 5,(iy-3)		; F1 FD B5
	res 5,(sp+127)		; F2 7F B5
	res 5,-128(ix)		; F0 80 B5
	res 5,0(iy)		; F1 00 B5
	res 5,(hl+a)		; F3 B5
	tset 0,(0xFF50)		; E7 50 18
	tset 0,b		; F8 18
	tset 1,(0xFF50)		; E7 50 19
	tset 1,c		; F9 19
	tset 2,(0xFF50)		; E7 50 1A
	tset 2,d		; FA 1A
	tset 3,(0xFF50)		; E7 50 1B
	tset 3,e		; FB 1B
	tset 4,(0xFF50)		; E7 50 1C
	tset 4,h		; FC 1C
	tset 5,(0xFF50)		; E7 50 1D
	tset 5,l		; FD 1D
	tset 6,(0xFF50)		; E7 50 1E
	tset 6,a		; FE 1E
	tset 7,(0xFF50)		; E7 50 1F
	tset 7,b		; F8 1F
	tset 5,(bc)		; E0 1D
	tset 5,(de)		; E1 1D
	tset 5,(hl)		; E2 1D
	tset 5,(ix)		; E4 1D
	tset 5,(iy)		; E5 1D
	tset 5,(sp)		; E6 1D
	tset 5,(0x1234)		; E3 34 12 1D
	tset 5,(0xFF20)		; E7 20 1D
	tset 5,(*0x21)		; E7 21 1D
	tset 5,*0x22		; E7 22 1D
	tset 5,*0xFFFF		; E7 FF 1D
	tset 5,(ix+5)		; F0 05 1D
	tset 5,(iy-3)		; F1 FD 1D
	tset 5,(sp+127)		; F2 7F 1D
	tset 5,-128(ix)		; F0 80 1D
	tset 5,0(iy)		; F1 00 1D
	tset 5,(hl+a)		; F3 1D
	jp 0x1234		; 1A 34 12
	call 0x1234		; 1C 34 12
	jp #0x4321		; 1A 21 43
	jp f,0x1234		; EB 34 12 C0
	call f,0x1234		; EB 34 12 D0
	ret f		; FE D0
	jp lt,0x1234		; EB 34 12 C1
	call lt,0x1234		; EB 34 12 D1
	ret lt		; FE D1
	jp le,0x1234		; EB 34 12 C2
	call le,0x1234		; EB 34 12 D2
	ret le		; FE D2
	jp ule,0x1234		; EB 34 12 C3
	call ule,0x1234		; EB 34 12 D3
	ret ule		; FE D3
	jp ov,0x1234		; EB 34 12 C4
	call ov,0x1234		; EB 34 12 D4
	ret ov		; FE D4
	jp mi,0x1234		; EB 34 12 C5
	call mi,0x1234		; EB 34 12 D5
	ret mi		; FE D5
	jp eq,0x1234		; EB 34 12 C6
	call eq,0x1234		; EB 34 12 D6
	ret eq		; FE D6
	jp c,0x1234		; EB 34 12 C7
	call c,0x1234		; EB 34 12 D7
	ret c		; FE D7
	jp t,0x1234		; EB 34 12 C8
	call t,0x1234		; EB 34 12 D8
	ret t		; FE D8
	jp ge,0x1234		; EB 34 12 C9
	call ge,0x1234		; EB 34 12 D9
	ret ge		; FE D9
	jp gt,0x1234		; EB 34 12 CA
	call gt,0x1234		; EB 34 12 DA
	ret gt		; FE DA
	jp ugt,0x1234		; EB 34 12 CB
	call ugt,0x1234		; EB 34 12 DB
	ret ugt		; FE DB
	jp nov,0x1234		; EB 34 12 CC
	call nov,0x1234		; EB 34 12 DC
	ret nov		; FE DC
	jp pl,0x1234		; EB 34 12 CD
	call pl,0x1234		; EB 34 12 DD
	ret pl		; FE DD
	jp ne,0x1234		; EB 34 12 CE
	call ne,0x1234		; EB 34 12 DE
	ret ne		; FE DE
	jp nc,0x1234		; EB 34 12 CF
	call nc,0x1234		; EB 34 12 DF
	ret nc		; FE DF
	jp pe,0x1234		; EB 34 12 C4
	call pe,0x1234		; EB 34 12 D4
	ret pe		; FE D4
	jp po,0x1234		; EB 34 12 CC
	call po,0x1234		; EB 34 12 DC
	ret po		; FE DC
	jp m,0x1234		; EB 34 12 C5
	call m,0x1234		; EB 34 12 D5
	ret m		; FE D5
	jp p,0x1234		; EB 34 12 CD
	call p,0x1234		; EB 34 12 DD
	ret p		; FE DD
	jp z,0x1234		; EB 34 12 C6
	call z,0x1234		; EB 34 12 D6
	ret z		; FE D6
	jp nz,0x1234		; EB 34 12 CE
	call nz,0x1234		; EB 34 12 DE
	ret nz		; FE DE
	jp ult,0x1234		; EB 34 12 C7
	call ult,0x1234		; EB 34 12 D7
	ret ult		; FE D7
	jp uge,0x1234		; EB 34 12 CF
	call uge,0x1234		; EB 34 12 DF
	ret uge		; FE DF
	jp t,bc		; E8 C8
	call nz,bc		; E8 DE
	jp t,de		; E9 C8
	call nz,de		; E9 DE
	jp t,hl		; EA C8
	call nz,hl		; EA DE
	jp t,ix		; EC C8
	call nz,ix		; EC DE
	jp t,iy		; ED C8
	call nz,iy		; ED DE
	jp t,sp		; EE C8
	call nz,sp		; EE DE
	jp z,ix+5		; F4 05 C6
	call c,ix+5		; F4 05 D7
	jp z,iy-1		; F5 FF C6
	call c,iy-1		; F5 FF D7
	jp z,sp+127		; F6 7F C6
	call c,sp+127		; F6 7F D7
	jp z,ix-128		; F4 80 C6
	call c,ix-128		; F4 80 D7
	jp z,hl+a		; F7 C6
	call c,hl+a		; F7 D7
	jp c,#0x2000		; EB 00 20 C7
	jr f,.+2		; C0 00
	jr lt,.+2		; C1 00
	jr le,.+2		; C2 00
	jr ule,.+2		; C3 00
	jr ov,.+2		; C4 00
	jr mi,.+2		; C5 00
	jr eq,.+2		; C6 00
	jr c,.+2		; C7 00
	jr t,.+2		; C8 00
	jr ge,.+2		; C9 00
	jr gt,.+2		; CA 00
	jr ugt,.+2		; CB 00
	jr nov,.+2		; CC 00
	jr pl,.+2		; CD 00
	jr ne,.+2		; CE 00
	jr nc,.+2		; CF 00
	jr pe,.+2		; C4 00
	jr po,.+2		; CC 00
	jr m,.+2		; C5 00
	jr p,.+2		; CD 00
	jr z,.+2		; C6 00
	jr nz,.+2		; CE 00
	jr ult,.+2		; C7 00
	jr uge,.+2		; CF 00
	jr .		; C8 FE
	jr .+129		; C8 7F
	jr .-126		; C8 80
	jr nz,.+129		; CE 7F
	jr z,.-126		; C6 80
	jr pc+2		; C8 00
	jr c,pc		; C7 FE
	jr PC+129		; C8 7F
	djnz .		; 18 FE
	djnz .+129		; 18 7F
	djnz .-126		; 18 80
	djnz bc,.		; 19 FE
	djnz bc,.+129		; 19 7F
	djnz bc,.-126		; 19 80
	djnz pc+2		; 18 00
	jrl .		; 1B FE FF
	jrl .+3		; 1B 01 00
	jrl .+0x8001		; 1B FF 7F
	jrl .-0x7FFE		; 1B 00 80
	calr .		; 1D FE FF
	calr .+0x102		; 1D 00 01
	calr .-0x7FFE		; 1D 00 80
	ldar hl,.		; 17 FE FF
	ldar hl,.+2		; 17 00 00
	ldar hl,.+0x8001		; 17 FF 7F
	ld	a,#256		; 36 00
	ld	hl,#0x10000		; 3A 00 00
	add	hl,#-1		; 78 FF FF
	ldw	(0xFF30),#0x10000		; 3F 30 00 00
