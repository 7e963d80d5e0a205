; Operand bytes with bit 7 set, which the reader takes by their low 7 bits: 0x80 reads as the
; end of the text and is stepped over, 0xAB reads as '+'. Words from the MOVE encoding
; (0100 0100 11 ea to CCR, 00 size dst src for MOVE) worked out by hand.
	move.w	(a0)€,ccr	; 44 D0
	move.w	(a0)«,d1	; 32 18
	move.w	(a0)+,d1	; 32 18
	move.w	(a0),d1	; 32 10
	move.w	(a1)€,d2	; 34 11
