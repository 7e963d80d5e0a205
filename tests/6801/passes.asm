; Expected bytes: worked by hand from the MC6801 opcode map, which has the MC6800's codes for
; these rows (ldaa 96 direct, B6 extended; ldx FE, CE; stx DF; jmp 7E; bra 20) and the addresses
; written beside the lines.
; Forward references across the direct/extended threshold settle in pass 1: no phase error and
; no "is changing" warning (the harness requires an empty standard error).
	.setdp	0, ZP		; ZP is declared below: unknown in pass 0, then the direct page
start:	ldaa	lo		; 96 80
	ldaa	hi		; B6 01 80
	ldaa	edge		; 96 FF
	ldaa	over		; B6 01 00
	ldx	hi		; FE 01 80
	stx	lo		; DF 80
	ldaa	zlab		; 96 02   zlab: ZP offset 2, a direct-page label
	ldaa	later		; B6 00 21   later: 0x21
	jmp	later		; 7E 00 21
	bra	later		; 20 08   from 0x19
	ldx	#later		; CE 00 21
	ldaa	small		; 96 FF
	ldaa	big		; B6 01 02
later:	nop			; 01
e0:	ldaa	sz		; B6 01 01   sz: the size of this block, direct in pass 0
	.blkb	0xFE
e1:	ldaa	sz2		; 96 FF   sz2: the size of this block, direct in every pass
	.blkb	0xFD
e2:	ldx	#e2-start	; CE 02 22
	.area	BLK
s1:	.blkb	0xFF
s2:	.blkb	1
s3:
	.area	ZP
	.blkb	2
zlab:	.blkb	1
sz = e1 - e0
sz2 = e2 - e1
lo = 0x80
hi = 0x180
edge = 0xFF
over = 0x100
small = s2 - s1		; its labels stand before it: a forward reference of one step
big = s3 - s1 + 2
