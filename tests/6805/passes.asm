; Expected bytes: worked by hand from the MC6805 opcode map (lda B6 direct, C6 extended, E6 and
; D6 indexed; neg 60 indexed; bset 16; brclr 09; jmp CC; bra 20; ldx AE) and the addresses
; written beside the lines.
; Forward references across the direct/extended threshold settle in pass 1: no phase error and
; no "is changing" warning (the harness requires an empty standard error).
	.setdp	0, ZP		; ZP is declared below: unknown in pass 0, then the direct page
start:	lda	lo		; B6 80   0000
	lda	hi		; C6 01 80   0002
	lda	edge		; B6 FF   0005
	lda	over		; C6 01 00   0007
	lda	lo,x		; E6 80   000A
	lda	hi,x		; D6 01 80   000C
	neg	lo,x		; 60 80   000F
	lda	zlab		; B6 02   0011   zlab: ZP offset 2, a direct-page label
	bset	#3,zlab		; 16 02   0013
	brclr	#4,zlab,later	; 09 02 07   0015, later: 001F
	jmp	later		; CC 00 1F   0018
	bra	later		; 20 02   001B
	ldx	#later		; AE 1F   001D
later:	nop			; 9D   001F
e0:	lda	sz		; C6 01 01   0020   sz: the size of this block, direct in pass 0
	.blkb	0xFE
e1:	lda	sz2		; B6 FF   0121   sz2: the size of this block, direct in every pass
	.blkb	0xFD
e2:	lda	e2-start,x	; D6 02 20   0220
	.area	ZP
	.blkb	2
zlab:	.blkb	1
sz = e1 - e0
sz2 = e2 - e1
lo = 0x80
hi = 0x180
edge = 0xFF
over = 0x100
