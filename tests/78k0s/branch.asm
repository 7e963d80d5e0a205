; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables, operation list); no independent tool exists for the 78K/0S.
; Calls (call, callt at the ends of its table), branches with the displacement at -128 and 127,
; dbnz, push, pop and the instructions without operands.
	.area	CODE (ABS)
	.org	0x100
; call !addr16 | 22 lo hi |
	call	!0x1234		; 22 34 12
	call	0x0000		; 22 00 00
	call	!0xFFFF		; 22 FF FF
	call	0xFFD0		; 22 D0 FF
; callt [addr5] | 40 + (addr AND 3E) |, 0x40-0x7E even
	callt	[0x40]		; 40
	callt	[0x42]		; 42
	callt	[0x5A]		; 5A
	callt	[0x7C]		; 7C
	callt	[0x7E]		; 7E
; br AX | B0 |, !addr16 | B2 lo hi |, $addr | 30 rel |
	br	ax		; B0
	br	rp0		; B0
	br	!0x1234		; B2 34 12
	br	!0xFE20		; B2 20 FE
	br	.+2+127		; 30 7F
	br	.+2-128		; 30 80
	br	.		; 30 FE
; bc bnc bz bnz | k rel |
	bc	.+2+127		; 38 7F
	bc	.+2-128		; 38 80
	bnc	.+2		; 3A 00
	bnc	.+2+127		; 3A 7F
	bz	.+2-128		; 3C 80
	bz	.		; 3C FE
	bnz	.+2+1		; 3E 01
	bnz	.+2-128		; 3E 80
	bnz	!.+2+127	; 3E 7F
; dbnz C,$ | 34 rel |, B,$ | 36 rel |, saddr,$ | 32 saddr rel |
	dbnz	c,.+2+127	; 34 7F
	dbnz	c,.+2-128	; 34 80
	dbnz	b,.		; 36 FE
	dbnz	b,.+2-128	; 36 80
	dbnz	0xFE20,.+3+127	; 32 20 7F
	dbnz	0xFEFF,.+3-128	; 32 FF 80
	dbnz	0xFF1F,.	; 32 1F FD
; push rp | A2+4rp |, PSW | 2E |; pop rp | A0+4rp |, PSW | 2C |
	push	ax		; A2
	push	bc		; A6
	push	de		; AA
	push	hl		; AE
	push	psw		; 2E
	pop	ax		; A0
	pop	bc		; A4
	pop	de		; A8
	pop	rp3		; AC
	pop	psw		; 2C
; no operands: nop | 08 |, halt | 0C |, stop | 0E |, ret | 20 |, reti | 24 |, ei | 0A 7A 1E |, di | 0A FA 1E |
	nop			; 08
	halt			; 0C
	stop			; 0E
	ret			; 20
	reti			; 24
	ei			; 0A 7A 1E
	di			; 0A FA 1E
