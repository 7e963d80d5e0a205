; Expected bytes: worked out by hand from the Z8 user's manual's opcode map, cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; The operand reader: (r) and (rr) for @r and @rr, names in any case, blanks, byte selection,
; immediates at their limits, register addresses above 255, expressions before an index.
	.area	CODE (ABS)
	.org	0x0C
val	=	0x30
; '(' opens an indirect operand: the same bytes as '@'
	inc	(r4)		; 21 E4
	inc	@r4		; 21 E4
	inc	( r4 )		; 21 E4
	inc	(0x20)		; 21 20
	inc	@0x20		; 21 20
	inc	@(0x20)		; 21 20
	inc	(val+1)		; 21 31
	jp	(rr4)		; 30 E4
	jp	(0x40)		; 30 40
	call	(rr6)		; D4 E6
	call	(0x42)		; D4 42
	ldc	r1,(rr4)	; C2 14
	lde	(rr4),r1	; 92 14
	ldci	(r1),(rr4)	; C3 14
	ldei	(rr4),(r1)	; 93 14
	ld	(r3),#1		; E7 E3 01
	ld	r3,(r4)		; E3 34
	ld	(r3),r4		; F3 34
	add	r1,(r2)		; 03 12
	add	(r2),#3		; 07 E2 03
	incw	(r6)		; A1 E6
; Register and condition names in any letter case; blanks around operands
	INC	R5		; 5E
	Inc	r15		; FE
	INCW	RR14		; A0 EE
	LD	R1 , R2		; 29 E1
	ld	r1,	r2	; 29 E1
	JP	NZ,0x1234	; ED 12 34
	jp	Nz , 0x1234	; ED 12 34
	JR	UGE,.		; FB FE
	jr	T,.		; 8B FE
	DJNZ	R15,.		; FA FE
	ldc	R1,@RR4		; C2 14
; Immediates: 0, the maximum, one past it (cut to 8 bits without a report), negative
	ld	r1,#0		; 1C 00
	ld	r1,#255		; 1C FF
	ld	r1,#256		; 1C 00
	ld	r1,#-1		; 1C FF
	ld	r1,#-128	; 1C 80
	ld	r1,#-129	; 1C 7F
	add	0x20,#0xFF	; 06 20 FF
	add	0x20,#0x100	; 06 20 00
	add	@0x20,#-2	; 07 20 FE
	ld	0x20,#0x1FF	; E6 20 FF
	ld	@r1,#-1		; E7 E1 FF
	srp	#0		; 31 00
	srp	#0xF0		; 31 F0
	ld	r1,#'A		; 1C 41
	ld	r1,#val*2	; 1C 60
; Byte selection: '<#' and '>#' are read as '#<' and '#>'; blanks may stand between
	ld	r1,#<0x1234	; 1C 34
	ld	r1,#>0x1234	; 1C 12
	ld	r1,<#0x1234	; 1C 34
	ld	r1,>#0x1234	; 1C 12
	ld	r1,> #0x1234	; 1C 12
	add	0x20,<#0xABCD	; 06 20 CD
; Register addresses: 0 and 255; above 255 only the low 8 bits are written, without a report
	inc	0		; 20 00
	inc	255		; 20 FF
	inc	0x120		; 20 20
	ld	0x1FF,#0	; E6 FF 00
	ld	0x130,0x245	; E4 45 30
	ld	r2,0x1E0	; 28 E0
; A register address of the working-register window is an 8-bit address like any other
	ld	0xE5,#1		; E6 E5 01
	inc	0xE5		; 20 E5
; An expression before the index register; blanks before '('
	ld	r3,val(r4)	; C7 34 30
	ld	r3,val+2 (r4)	; C7 34 32
	ld	r3,val*2( r4 )	; C7 34 60
	ld	-1(r4),r3	; D7 34 FF
	ld	r3,0x100(r4)	; C7 34 00
; Working-register pairs and registers in the 8-bit address positions
	ld	r0,r15		; F9 E0
	add	r1,0xE2		; 04 E2 E1
	push	r7		; 70 E7
	pop	r8		; 50 E8
	decw	rr0		; 80 E0
; "." in an operand is the instruction's address
here:	jp	.		; 8D 00 AB
	call	.		; D6 00 AE
	jr	here		; 8B F8
	djnz	r0,here		; 0A F6
