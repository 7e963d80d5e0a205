	.pic20bit
; The edge cases of the 20-bit core, one line each (bytes by hand from the PIC18 encoding).
	movwf	0xF81		; 81 6E		a = 0, the low byte 0x81
	movwf	0x100		; 00 6F		a = 1, to the linker relative to the bank (R entry)
	movwf	0x100,0		; 00 6E		'a': outside the access bank with a = 0
	goto	0x1234		; 1A EF 09 F0	a byte address, .picgoto 0
	.picgoto 1
	goto	0x91A		; 1A EF 09 F0	the same word address, .picgoto 1
	call	0x91A,1		; 1A ED 09 F0
	bra	-1		; FF D7		a word displacement
	.picgoto 0
	call	0x1234,1	; 1A ED 09 F0
	bra	.		; FF D7		the same target as a byte address
	tblrd	*		; 08 00		"*" alone at the end of the line
	tblrd	*+		; 09 00
	tblrd	*-		; 0A 00
	tblrd	+*		; 0B 00
	lfsr	3,#0x100	; 01 EE 00 F0	'a': FSR 0
; bra 2046 bytes ahead of the next instruction is the last in range; 2048 ahead is past it
	bra	ok		; FF D3
	bra	past		; 00 D4		'a': Branching Range Exceeded.
	.blkb	2046-2
ok:	.blkb	4
past:	.db	1
	movff	1,2		; 01 C0 02 F0	'b': at an odd address, written one byte later
