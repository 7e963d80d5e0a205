; Expected bytes: worked by hand from the M68HC11 opcode map (ldy 18 DE direct, 18 FE extended;
; cpd 1A 93, 1A B3; ldx ,y CD EE; bset 14; brset 12; sty 18 FF; nop 01) and the addresses
; written beside the lines.
; Forward references across the direct/extended threshold settle in pass 1: no phase error and
; no "is changing" warning (the harness requires an empty standard error).
	.setdp	0, ZP		; ZP is declared below: unknown in pass 0, then the direct page
start:	ldy	lo		; 18 DE 80
	ldy	hi		; 18 FE 01 80
	cpd	edge		; 1A 93 FF
	cpd	over		; 1A B3 01 00
	ldx	zlab,y		; CD EE 02   zlab: ZP offset 2
	bset	zlab,#1		; 14 02 01   a direct-page label
	brset	zlab,#1,later	; 12 02 01 04   from 0x18 to 0x1C
	sty	later		; 18 FF 00 1C
later:	nop			; 01
e0:	ldy	sz		; 18 FE 01 01   sz: the size of this block, direct in pass 0
	.blkb	0xFD
e1:
lo = 0x80
hi = 0x180
edge = 0xFF
over = 0x100
sz = e1 - e0
	.area	ZP
	.blkb	2
zlab:	.blkb	1
