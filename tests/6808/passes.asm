; Expected bytes: worked by hand from the HCS08 opcode map (ldhx 55 direct, 32 extended; lda
; 9E E6 and 9E D6 with the stack pointer; cbeq 61; dbnz 6B; mov 6E; bra 20) and the addresses
; written beside the lines.
; Forward references across the direct/extended threshold settle in pass 1, also where the
; choice decides between the 8- and 16-bit stack-pointer offsets: no phase error, no warning.
	.hcs08
	.setdp	0, ZP
start:	ldhx	lo		; 55 80   0000
	ldhx	hi		; 32 01 80   0002
	lda	lo,s		; 9E E6 80   0005
	lda	hi,s		; 9E D6 01 80   0008
	cbeq	zlab,x+,later	; 61 02 08   000C, later: 0017
	dbnz	lo,x,later	; 6B 80 05   000F
	mov	#lo,zlab	; 6E 80 02   0012
	bra	later		; 20 00   0015
later:	nop			; 9D   0017
	.area	ZP
	.blkb	2
zlab:	.blkb	1
lo = 0x80
hi = 0x180
