; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables, operation list); no independent tool exists for the 78K/0S.
; The 8-bit and 16-bit transfers: mov, xch, movw, xchw in every operand form, every register.
	.area	CODE (ABS)
	.org	0x100
; mov A,r | 0A 21+2r |, r,A | 0A E1+2r |
	mov	a,x		; 0A 21
	mov	x,a		; 0A E1
	mov	a,c		; 0A 25
	mov	c,a		; 0A E5
	mov	a,b		; 0A 27
	mov	b,a		; 0A E7
	mov	a,e		; 0A 29
	mov	e,a		; 0A E9
	mov	a,d		; 0A 2B
	mov	d,a		; 0A EB
	mov	a,l		; 0A 2D
	mov	l,a		; 0A ED
	mov	a,h		; 0A 2F
	mov	h,a		; 0A EF
	mov	a,r7		; 0A 2F
	mov	r0,a		; 0A E1
; mov r,#byte | 0A F1+2r byte |: the immediate at 0, 0xFF, -1, -128 and 0x100
	mov	x,#0		; 0A F1 00
	mov	a,#0xFF		; 0A F3 FF
	mov	c,#-1		; 0A F5 FF
	mov	b,#-128		; 0A F7 80
	mov	e,#0x100		; 0A F9 00	(an 8-bit immediate keeps its low byte)
	mov	d,#0x12		; 0A FB 12
	mov	l,#0x34		; 0A FD 34
	mov	h,#0x56		; 0A FF 56
; mov PSW,#byte | F5 1E byte |, saddr,#byte | F5 saddr byte |, sfr,#byte | F7 sfr byte |
	mov	psw,#0x02		; F5 1E 02
	mov	0xFE20,#0		; F5 20 00
	mov	0xFEFF,#0xFF	; F5 FF FF
	mov	0xFF00,#1		; F5 00 01
	mov	0xFF20,#2		; F7 20 02
	mov	0xFFFF,#-1		; F7 FF FF
; mov A,PSW | 25 1E |, A,[DE] | 4B |, A,[HL] | 2F |, A,[HL+byte] | 2D byte |, A,saddr | 25 saddr |,
;   A,sfr | 27 sfr |, A,!addr16 and A,addr16 | 29 lo hi |
	mov	a,psw		; 25 1E
	mov	a,[de]		; 4B
	mov	a,[hl]		; 2F
	mov	a,[hl+0]		; 2D 00
	mov	a,[hl+0xFF]		; 2D FF
	mov	a,[hl,0x12]		; 2D 12
	mov	a,0xFE80		; 25 80
	mov	a,0xFF30		; 27 30
	mov	a,!0xFE80		; 29 80 FE
	mov	a,0x1234		; 29 34 12
	mov	a,0xFFD5		; 29 D5 FF
; mov PSW,A | E5 1E |, [DE],A | EB |, [HL],A | EF |, [HL+byte],A | ED byte |, saddr,A | E5 saddr |,
;   sfr,A | E7 sfr |, !addr16,A and addr16,A | E9 lo hi |
	mov	psw,a		; E5 1E
	mov	[de],a		; EB
	mov	[hl],a		; EF
	mov	[hl+0x7F],a		; ED 7F
	mov	[hl+0xFF],a		; ED FF
	mov	0xFE81,a		; E5 81
	mov	0xFFE0,a		; E7 E0
	mov	!0xFF30,a		; E9 30 FF
	mov	0x0000,a		; E9 00 00
; xch A,X and X,A | C0 |, A,r and r,A | 0A 2r+1 |
	xch	a,x		; C0
	xch	x,a		; C0
	xch	a,r0		; C0
	xch	a,c		; 0A 05
	xch	c,a		; 0A 05
	xch	a,b		; 0A 07
	xch	b,a		; 0A 07
	xch	a,e		; 0A 09
	xch	e,a		; 0A 09
	xch	a,d		; 0A 0B
	xch	d,a		; 0A 0B
	xch	a,l		; 0A 0D
	xch	l,a		; 0A 0D
	xch	a,h		; 0A 0F
	xch	h,a		; 0A 0F
; xch A,[DE] | 0B |, A,[HL] | 0F |, A,[HL+byte] | 0D byte |, A,saddr | 05 saddr |, A,sfr | 07 sfr |
	xch	a,[de]		; 0B
	xch	a,[hl]		; 0F
	xch	a,[hl+0x00]		; 0D 00
	xch	a,[hl+0xFF]		; 0D FF
	xch	a,0xFE20		; 05 20
	xch	a,0xFEFF		; 05 FF
	xch	a,0xFF20		; 07 20
	xch	a,0xFFFE		; 07 FE
; movw rp,#word | F0+4rp lo hi |: the word at 0, 0xFFFF, -1
	movw	ax,#0		; F0 00 00
	movw	bc,#0xFFFF		; F4 FF FF
	movw	de,#-1		; F8 FF FF
	movw	hl,#0x1234		; FC 34 12
	movw	rp2,#0xABCD	; F8 CD AB
; movw AX,saddrp | D6 saddr |, saddrp,AX | E6 saddr |: even addresses
	movw	ax,0xFE20		; D6 20
	movw	ax,0xFEFE		; D6 FE
	movw	ax,0xFF1C		; D6 1C
	movw	0xFE22,ax		; E6 22
	movw	0xFF00,ax		; E6 00
; movw AX,rp | D0+4rp |, rp,AX | E0+4rp |
	movw	ax,bc		; D4
	movw	bc,ax		; E4
	movw	ax,de		; D8
	movw	de,ax		; E8
	movw	ax,hl		; DC
	movw	hl,ax		; EC
	movw	rp0,rp3		; DC
; xchw AX,rp and rp,AX | C0+4rp |
	xchw	ax,bc		; C4
	xchw	bc,ax		; C4
	xchw	ax,de		; C8
	xchw	de,ax		; C8
	xchw	ax,hl		; CC
	xchw	hl,ax		; CC
