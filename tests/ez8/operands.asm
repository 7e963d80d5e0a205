; Expected bytes: worked out by hand from the eZ8 CPU core user manual's opcode map (first map, and the second map after 1F); the forms the Z8 shares (C7, D6, 1C) checked with mame's Z8 disassembler (disasm.sh qvz8).
; The eZ8 operand reader with expressions: X(rn) and X(rrn) after an expression, 12-bit
; addresses from symbols, the .rr forms with blanks and parentheses, byte-selected immediates.
	.area	CODE (ABS)
	.org	0x0C
val	=	0x30
er	=	0x456
	ld	r1,val(r2)	; C7 12 30
	ld	val+1 (r3),r4	; D7 43 31
	ldx	r1,val(rr2)	; 88 12 30
	ldx	r1,val+2 (rr4)	; 88 14 32
	ldx	val*2(rr6),r5	; 89 65 60
	lea	rr2,val*2( rr4 )	; 99 24 60
	lea	r3,val/2(r4)	; 98 34 18
	ldx	r1,er	; 84 14 56
	ldx	er,@r1	; 95 14 56
	ldx	er+1,er+2	; E8 45 84 57
	addx	er,#<0x1234	; 09 34 04 56
	addx	er,>#0x1234	; 09 12 04 56
	pushx	er*2	; C8 8A C0
	ldx	@val,@.rr(rr6)	; 87 E6 30
	ldx	@val,(.rr (rr8))	; 87 E8 30
	ldx	@.rr 0xE0+10,@val	; 97 30 EA
	ldx	(.rr(rr12)),(val)	; 97 30 EC
	bit	1,val-0x2B,r0	; E2 D0
	btjz	val-0x30,r2,.	; F6 02 FD
	jp	@val	; C4 30
	call	val*0x100	; D6 30 00
	ldwx	r2,er	; 1F E8 45 6E E2
	mult	val	; F4 30
	ld	r1,#'A	; 1C 41
	ld	r15,#val+0xCF	; FC FF
