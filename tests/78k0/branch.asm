; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables), each line cross-checked with mame's uPD78053 disassembler (disasm.sh qv78k0).
; Calls (call, callf and callt at the ends of their ranges), branches with the displacement at
; -128 and 127, dbnz, push, pop, sel and the instructions without operands.
	.area	CODE (ABS)
	.org	0x100
; call !addr16 | 9A lo hi |
	call	!0x1234		; 9A 34 12
	call	0x0000		; 9A 00 00
	call	!0xFFFF		; 9A FF FF
; callf !addr11 | 0C+16 x (bits 8-10) | bits 0-7 |, 0x0800-0x0FFF
	callf	0x0800		; 0C 00
	callf	0x0FFF		; 7C FF
	callf	!0x0ABC		; 2C BC
	callf	0x0D55		; 5C 55
	callf	0x0900		; 1C 00
; callt [addr5] | C1 + (addr AND 3E) |, 0x40-0x7E even
	callt	[0x40]		; C1
	callt	[0x42]		; C3
	callt	[0x5A]		; DB
	callt	[0x7E]		; FF
; br AX | 31 98 |, !addr16 | 9B lo hi |, $addr | FA rel |
	br	ax		; 31 98
	br	!0x1234		; 9B 34 12
	br	.+2+127		; FA 7F
	br	.+2-128		; FA 80
	br	.		; FA FE
; bc bnc bz bnz | op rel |
	bc	.+2+127		; 8D 7F
	bc	.+2-128		; 8D 80
	bnc	.+2		; 9D 00
	bnc	.+2-1		; 9D FF
	bz	.+2+0x40	; AD 40
	bz	.+2-0x40	; AD C0
	bnz	.+2+1		; BD 01
	bnz	.+2-4		; BD FC
; dbnz C,$ | 8A rel |, B,$ | 8B rel |, saddr,$ | 04 saddr rel |
	dbnz	c,.+2+127	; 8A 7F
	dbnz	b,.+2-128	; 8B 80
	dbnz	0xFE20,.+3+5	; 04 20 05
	dbnz	0xFEFF,.+3+127	; 04 FF 7F
	dbnz	0xFF1F,.+3-128	; 04 1F 80
; push rp | B1+2rp |, PSW | 22 |; pop rp | B0+2rp |, PSW | 23 |
	push	ax		; B1
	push	bc		; B3
	push	de		; B5
	push	hl		; B7
	push	psw		; 22
	pop	ax		; B0
	pop	bc		; B2
	pop	de		; B4
	pop	rp3		; B6
	pop	psw		; 23
; sel RBn | 61 D0+(n AND 2)x16+(n AND 1)x8 |
	sel	rb0		; 61 D0
	sel	rb1		; 61 D8
	sel	rb2		; 61 F0
	sel	rb3		; 61 F8
; no operands
	brk			; BF
	ret			; AF
	retb			; 9F	(mame shows 9F 8F; the manual: one byte)
	reti			; 8F
	nop			; 00
	ei			; 7A 1E
	di			; 7B 1E
	halt			; 71 10
	stop			; 71 00
