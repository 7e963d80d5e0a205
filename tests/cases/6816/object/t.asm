; Relocation of the 68HC16: holes, 20-bit addresses, branches to other areas.
	.globl	ext
	.area	D
tgt:	nop
	.area	C
	.byte	1		; "." odd: the next statement starts at 2, a hole at 1
	jmp	ext		; 7A and the address through slot 1
	jsr	tgt,x		; 89 and a signed 20-bit offset through slot 1
	bra	tgt		; B0, target lowered by 4
	lbra	tgt		; 37 80, target lowered by 2
	brset	0x1234,#1,tgt	; 3B 01 12 34, target as it is
	brclr	5,x8,#1,ext	; CB 01 05, target lowered by 2
	ldaa	tgt		; 17 75 and a 16-bit address
