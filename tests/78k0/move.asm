; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables), each line cross-checked with mame's uPD78053 disassembler (disasm.sh qv78k0).
; The 8-bit and 16-bit transfers: mov, xch, movw, xchw in every operand form, every register.
	.area	CODE (ABS)
	.org	0x100
; mov A,r | 60+r |, r,A | 70+r |
	mov	a,x		; 60
	mov	a,c		; 62
	mov	a,b		; 63
	mov	a,e		; 64
	mov	a,d		; 65
	mov	a,l		; 66
	mov	a,h		; 67
	mov	a,r7		; 67
	mov	x,a		; 70
	mov	c,a		; 72
	mov	b,a		; 73
	mov	e,a		; 74
	mov	d,a		; 75
	mov	l,a		; 76
	mov	h,a		; 77
	mov	r0,a		; 70
; mov r,#byte | A0+r | byte |: the immediate at 0, 0xFF, -1, -128 and 0x100
	mov	x,#0		; A0 00
	mov	a,#0xFF		; A1 FF
	mov	c,#-1		; A2 FF
	mov	b,#-128		; A3 80
	mov	b,#0x100		; A3 00	(an 8-bit immediate keeps its low byte)
	mov	e,#0x12		; A4 12
	mov	d,#0x34		; A5 34
	mov	l,#0x56		; A6 56
	mov	h,#0x78		; A7 78
	mov	a,#'A		; A1 41
	mov	a,#<0x1234	; A1 34
	mov	a,>#0x1234	; A1 12
; mov saddr,#byte | 11 saddr byte |, sfr,#byte | 13 sfr byte |, PSW
	mov	0xFE20,#0x12	; 11 20 12
	mov	0xFEFF,#0	; 11 FF 00
	mov	@0xFE80,#0xFF	; 11 80 FF
	mov	0xFF20,#1	; 13 20 01
	mov	0xFFFF,#0xFF	; 13 FF FF
	mov	*0xFF10,#2	; 13 10 02
	mov	psw,#0x02	; 11 1E 02
	mov	psw,a		; F2 1E
	mov	a,psw		; F0 1E
; register indirect and based
	mov	a,[de]		; 85
	mov	a,[hl]		; 87
	mov	[de],a		; 95
	mov	[hl],a		; 97
	mov	a,[hl+0x10]	; AE 10
	mov	a,[hl,0]	; AE 00
	mov	[hl+0xFF],a	; BE FF
	mov	a,[hl+c]	; AA
	mov	a,[hl+b]	; AB
	mov	[hl+c],a	; BA
	mov	[hl,b],a	; BB
; A with saddr | F0 |, sfr | F4 |, addr16 | 8E lo hi |, and back | F2 |, | F6 |, | 9E |
	mov	a,0xFE20	; F0 20
	mov	a,@0xFF00	; F0 00
	mov	a,0xFF30	; F4 30
	mov	a,*0xFF1F	; F4 1F
	mov	a,!0x1234	; 8E 34 12
	mov	a,0x1234	; 8E 34 12
	mov	a,!0xFE20	; 8E 20 FE
	mov	0xFE21,a	; F2 21
	mov	0xFF31,a	; F6 31
	mov	0x1235,a	; 9E 35 12
	mov	!0xFF30,a	; 9E 30 FF
; xch A,r | 30+r |, either order
	xch	a,x		; 30
	xch	a,c		; 32
	xch	a,b		; 33
	xch	a,e		; 34
	xch	a,d		; 35
	xch	a,l		; 36
	xch	a,h		; 37
	xch	x,a		; 30
	xch	h,a		; 37
	xch	a,[de]		; 05
	xch	a,[hl]		; 07
	xch	a,[hl+0x20]	; DE 20
	xch	a,[hl+c]	; 31 8A
	xch	a,[hl+b]	; 31 8B
	xch	a,0xFE22	; 83 22
	xch	a,0xFF32	; 93 32
	xch	a,0x2345	; CE 45 23
	xch	a,!0xFE22	; CE 22 FE
; movw AX,rp | C0+2rp |, rp,AX | D0+2rp |
	movw	ax,bc		; C2
	movw	ax,de		; C4
	movw	ax,hl		; C6
	movw	bc,ax		; D2
	movw	de,ax		; D4
	movw	rp3,ax		; D6
; movw rp,#word | 10+2rp lo hi |, SP, saddrp, sfrp: the word at 0, 0xFFFF, -1, 0x10000
	movw	ax,#0x1234	; 10 34 12
	movw	bc,#0		; 12 00 00
	movw	de,#0xFFFF	; 14 FF FF
	movw	hl,#-1		; 16 FF FF
	movw	hl,#0x10000	; 16 00 00	(a word keeps its low 16 bits)
	movw	sp,#0xFE00	; EE 1C 00 FE
	movw	0xFE20,#0x5678	; EE 20 78 56
	movw	0xFF20,#0x9ABC	; FE 20 BC 9A
	movw	ax,sp		; 89 1C
	movw	ax,0xFE40	; 89 40
	movw	ax,0xFF40	; A9 40
	movw	ax,0x1236	; 02 36 12
	movw	ax,!0xFE40	; 02 40 FE
	movw	sp,ax		; 99 1C
	movw	0xFE42,ax	; 99 42
	movw	0xFF42,ax	; B9 42
	movw	0x1238,ax	; 03 38 12
; xchw AX,rp | E0+2rp |, either order
	xchw	ax,bc		; E2
	xchw	ax,de		; E4
	xchw	ax,hl		; E6
	xchw	bc,ax		; E2
	xchw	hl,ax		; E6
