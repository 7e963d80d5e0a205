; Bad operands: each line reports its letter and message and still writes the instruction with
; the offending field masked. Expected bytes: avr-as -mmcu=avr51 (linked, -Ttext=0) of the
; masked instruction given after '=' in the source of this file; reports worked by hand.
	.16bit		; a second, different width below gives 'm'
	nop	; 00 00
	nop	; 00 00
	nop	; 00 00
	nop	; 00 00
	nop	; 00 00
lbl:	nop	; 00 00
; Rd,K
	ldi	r15, 1	; F1 E0			= ldi r31, 1 !a First argument: R16 -> R31 or constant 16 -> 31.
	ldi	0, 1	; 01 E0			= ldi r16, 1 !a First argument: R16 -> R31 or constant 16 -> 31.
	ldi	#16, 1	; 01 E0			= ldi r16, 1 !a First argument: R16 -> R31 or constant 16 -> 31.
	ldi	r16, 0x1FF	; 0F EF			= ldi r16, 0xFF !a First argument has more than 8 Bits.
	ldi	r16, 256	; 00 E0			= ldi r16, 0 !a First argument has more than 8 Bits.
	ldi	r16, -1	; 0F EF			= ldi r16, 0xFF !a First argument has more than 8 Bits.
	ori	r16, x	; 0C 60			= ori r16, 0x0C !a First argument has more than 8 Bits.
	subi	r16, -129	; 0F 57			= subi r16, 0x7F !a First argument value < -128 or > 255.
	subi	r16, 256	; 00 50			= subi r16, 0 !a First argument value < -128 or > 255.
	sbci	r31, 0x100	; F0 40			= sbci r31, 0 !a First argument value < -128 or > 255.
	ldi	r16, *lbl	; 05 E0			= ldi r16, 5 !a Second argument must be #__ or value.
	cpi	r16, y+	; 09 30			= cpi r16, 9 !a First argument has more than 8 Bits.
	cbr	r16, lbl	; 0A 7F			= andi r16, 0xFA !a Second argument must be #__ or constant value.
	cbr	r16, 0x100	; 0F 7F			= andi r16, 0xFF !a Second argument has more than 8 Bits.
	cbr	r15, 1	; FE 7F			= andi r31, 0xFE !a First argument: R16 -> R31 or constant 16 -> 31.
	adiw	r25, 1	; 01 96			= adiw r24, 1 !a First argument: R24,R26,R28,R30 or constant 24,26,28,30.
	adiw	r22, 1	; 31 96			= adiw r30, 1 !a First argument: R24,R26,R28,R30 or constant 24,26,28,30.
	sbiw	32, 1	; 01 97			= sbiw r24, 1 !a First argument: R24,R26,R28,R30 or constant 24,26,28,30.
	adiw	r24, 64	; 00 96			= adiw r24, 0 !a Second argument: 0 -> 63.
	adiw	r24, -1	; CF 96			= adiw r24, 63 !a Second argument: 0 -> 63.
	sbiw	r26, *lbl	; 15 97			= sbiw r26, 5 !a Second argument must be #__ or value.
; One and two registers
	inc	32	; 03 94			= inc r0 !a Argument: R0 -> R31 or constant 0 -> 31.
	com	-1	; F0 95			= com r31 !a Argument: R0 -> R31 or constant 0 -> 31.
	push	x	; CF 92			= push r12 !a Argument: R0 -> R31 or constant 0 -> 31.
	clr	33	; 11 24			= clr r1 !a Argument: R0 -> R31 or constant 0 -> 31.
	add	32, r0	; 00 0C			= add r0, r0 !a First Argument: R0 -> R31 or constant 0 -> 31.
	add	r0, 32	; 00 0C			= add r0, r0 !a Second Argument: R0 -> R31 or constant 0 -> 31.
	add	r0, #1	; 01 0C			= add r0, r1 !a Second Argument: R0 -> R31 or constant 0 -> 31.
	mov	lbl, 40	; 58 2C			= mov r5, r8 !a First Argument: R0 -> R31 or constant 0 -> 31.
	ser	r15	; FF EF			= ser r31 !a Argument: R16 -> R31 or constant 16 -> 31.
	movw	r1, r2	; 01 01			= movw r0, r2 !a First Argument: Even Registers R0 -> R30 or even constants 0 -> 30.
	movw	r2, r31	; 1F 01			= movw r2, r30 !a Second Argument: Even Registers R0 -> R30 or even constants 0 -> 30.
	muls	r15, r16	; F0 02			= muls r31, r16 !a First Argument: R16 -> R31 or constant 16 -> 31.
	muls	r16, r0	; 00 02			= muls r16, r16 !a Second Argument: R16 -> R31 or constant 16 -> 31.
	mulsu	r24, r16	; 00 03			= mulsu r16, r16 !a First Argument: R16 -> R23 or constant 16 -> 23.
	fmul	r16, r24	; 08 03			= fmul r16, r16 !a Second Argument: R16 -> R23 or constant 16 -> 23.
; Bit numbers
	bset	8	; 08 94			= bset 0 !a Valid bit number: 0 -> 7.
	bclr	-1	; F8 94			= bclr 7 !a Valid bit number: 0 -> 7.
	bld	r0, 8	; 00 F8			= bld r0, 0 !a Valid bit number: 0 -> 7.
	bst	r0, 15	; 07 FA			= bst r0, 7 !a Valid bit number: 0 -> 7.
	sbrc	r0, lbl	; 05 FC			= sbrc r0, 5 !a Valid bit number: 0 -> 7.
	sbrs	32, 9	; 01 FE			= sbrs r0, 1 !a First Argument: R0 -> R31 or constant 0 -> 31.
; I/O ports
	cbi	32, 0	; 00 98			= cbi 0, 0 !a Valid Port Values: 0 -> 31.
	sbi	*lbl, 1	; 29 9A			= sbi 5, 1 !a First argument must be #__ or value.
	sbic	0, 8	; 00 99			= sbic 0, 0 !a Valid bit number: 0 -> 7.
	sbis	-1, 7	; FF 9B			= sbis 31, 7 !a Valid Port Values: 0 -> 31.
	in	r0, 64	; 00 B0			= in r0, 0 !a Second argument: 0 -> 63.
	in	r0, *lbl	; 05 B0			= in r0, 5 !a Second argument must be #__ or value.
	in	r1, -1	; 1F B6			= in r1, 63 !a Second argument: 0 -> 63.
	in	32, 0	; 00 B0			= in r0, 0 !a First Argument: R0 -> R31 or constant 0 -> 31.
	out	64, r0	; 00 B8			= out 0, r0 !a First argument: 0 -> 63.
	out	*lbl, r0	; 05 B8			= out 5, r0 !a First argument must be #__ or value.
	out	0, 32	; 00 B8			= out 0, r0 !a Second Argument: R0 -> R31 or constant 0 -> 31.
; Pointers and displacements
	ld	r0, 5	; 00 80			= ld r0, Z !a Second argument must be X, -X, or X+.
	ld	32, x	; 0C 90			= ld r0, X !a First Argument: R0 -> R31 or constant 0 -> 31.
	st	5, r0	; 00 82			= st Z, r0 !a First argument must be X, -X, or X+.
	st	x, 32	; 0C 92			= st X, r0 !a Second Argument: R0 -> R31 or constant 0 -> 31.
	ldd	r0, x+1	; 00 00			= nop !a LDD Rd,X or LDD Rd,X+n are not supported.
	ldd	r0, y+64	; 08 80			= ldd r0, Y+0 !a Second argument: 0 -> 63.
	ldd	r1, y+-1	; 1F AC			= ldd r1, Y+63 !a Second argument: 0 -> 63.
	ldd	r0, z+*lbl	; 05 80			= ldd r0, Z+5 !a Second argument must be #__ or value.
	ldd	32, y+1	; 09 80			= ldd r0, Y+1 !a First Argument: R0 -> R31 or constant 0 -> 31.
	std	x+1, r0	; 00 00			= nop !a STD Rd,X or STD Rd,X+n are not supported.
	std	y+64, r0	; 08 82			= std Y+0, r0 !a First argument: 0 -> 63.
	std	y+lbl, r0	; 0D 82			= std Y+5, r0 !a First argument: 0 -> 63.
	std	y+r1, r0	; 09 82			= std Y+1, r0 !a First argument must be #__ or value.
	std	z+1, 32	; 01 82			= std Z+1, r0 !a Second argument: R0 -> R31 or constant 0 -> 31.
	lds	r0, #5	; 00 90 05 00			= lds r0, 5 !a Second argument must be an address.
	lds	32, 0	; 00 90 00 00			= lds r0, 0 !a First Argument: R0 -> R31 or constant 0 -> 31.
	sts	#5, r0	; 00 92 05 00			= sts 5, r0 !a First argument must be an address.
	sts	0, 32	; 00 92 00 00			= sts 0, r0 !a Second Argument: R0 -> R31 or constant 0 -> 31.
	lpm	r0, x	; C8 95			= lpm !a Second argument must be Z or Z+.
	elpm	r0, -z	; D8 95			= elpm !a Second argument must be Z or Z+.
	lpm	32, z	; 04 90			= lpm r0, Z !a First Argument: R0 -> R31 or constant 0 -> 31.
	lpm	r0, 5		; !a Second argument must be Z or Z+.
	elpm	r0, lbl		; !a Second argument must be Z or Z+.
fill1:	.word	fill1	; 54 00			= fill1: .word pm(fill1)
; Branches one step past each end of their range
b65:	nop	; 00 00
	.blkw	63
	brne	b65	; F9 F5			= brne .+126 !a Branching Range Exceeded.
	brbs	8, b65	; F0 F1			= brbs 0, .+124 !a Valid bit number: 0 -> 7.
	breq	f64	; 01 F2			= breq .-128 !a Branching Range Exceeded.
	.blkw	64
f64:	rjmp	f2048	; 00 C8			= rjmp .-4096 !a Branching Range Exceeded.
g:	.blkw	2048
f2048:	rcall	g	; FF D7			= rcall .+4094 !a Branching Range Exceeded.
	jmp	0	; 0C 94 00 00			= jmp 0 !a Allowed only on a 32-Bit cpu.
	call	lbl	; 0E 94 05 00			= call 10 !a Allowed only on a 32-Bit cpu.
	.avr_4k	lbl		; !a Required constant value: 0 or !0.
	rjmp	f64	; F9 C7			= rjmp .+4082
	.avr_4k	0
	.32bit			; !m
; Syntax: the line ends at the error
	ldi	r16 1		; !q Expected a ','.
	ldd	r0, y		; !q Missing '+' following index register.
	ldd	r0, y 5		; !q Missing '+' following index register.
	std	z, r0		; !q Missing '+' following index register.
	add	r0, r1 junk	; 01 0C			= add r0, r1 !o
	ldi	r16, 1, 2	; 01 E0			= ldi r16, 1 !q
fill2:	.word	fill2	; E1 08			= fill2: .word pm(fill2)
