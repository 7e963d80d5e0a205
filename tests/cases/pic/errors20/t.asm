	.pic20bit
	.pic	"P18F452"
	.badram	0x30:0x3F
lab:	nop			; 00 00
; file register f: '*' or plain, outside the ranges of .badram
	addwf	#5,w		; 05 24	!a First argument must be an address.
	movwf	w		; 00 6E	!a First argument must be an address.
	addwf	0x35,f		; 35 26	!a First argument Ram address is invalid.
	clrf	0x30		; 30 6A	!a First argument Ram address is invalid.
; destination d
	addwf	5,2		; 05 24	!a Second argument: W, F or a constant of value 0 or 1.
	addwf	5,*1		; 05 26	!a Second argument: A direct address is invalid.
	addwf	5,lab		; 05 24	!r a relocatable destination: its value is used
; bit number b
	bsf	5,8		; 05 80	!a Second argument: Value from 0 -> 7.
	bsf	5,*3		; 05 86	!a Second argument must be a #__ or constant.
; access bit a: 0 or 1, and 0 only inside the access bank
	addwf	5,w,2		; 05 24	!a Third argument: 0 -> 1.
	bsf	5,1,3		; 05 83	!a Third argument: 0 -> 1.
	movwf	5,2		; 05 6E	!a Second argument: 0 -> 1.
	clrf	5,w		; 05 6A	!a Second argument: 0 -> 1.
	movwf	5,lab		; 05 6E	!r a relocatable access bit: its value is used
	setf	0x100,0		; 00 68	!a First argument: 0x00 -> 0x7F or 0xF80 -> 0xFFF.
	bcf	0xF7F,0,0	; 7F 90	!a First argument: 0x00 -> 0x7F or 0xF80 -> 0xFFF.
; literals
	movlw	*5		; 05 0E	!a Argument must be a #__ or constant.
	pushl	w		; 00 EA	!a Argument must be a #__ or constant.
	movlb	*1		; 01 01	!a Argument must be a #__ or constant.
; call and goto with byte addresses: a plain, even address of 21 bits; s 0 or 1
	call	#0x100		; 80 EC 00 F0	!a First argument must be an address.
	goto	*0x100		; 80 EF 00 F0	!a Argument must be an address.
	goto	0x101		; 80 EF 00 F0	!a an odd byte address: the halved address is written
	call	0x100,2		; 80 EC 00 F0	!a Second argument: 0 -> 1.
	call	0x200000	; 00 EC 00 F0	!v Unsigned Number Exceeded Range.
; with .picgoto: a word address of 20 bits, '#' or plain
	.picgoto
	call	*0x91A		; 1A EC 09 F0	!a Argument must be a #__ or constant.
	goto	0x100000	; 00 EF 00 F0	!v Unsigned Number Exceeded Range.
; with .picgoto, branch operands are word displacements: one step past each end
	bc	128		; 80 E2	!a Branching Range Exceeded.
	bnz	-129		; 7F E1	!a Branching Range Exceeded.
	bra	1024		; 00 D4	!a Branching Range Exceeded.
	rcall	-1025		; FF DB	!a Branching Range Exceeded.
	.picgoto 0
; byte targets: one step past each end, and an odd displacement
	bn	.+2+256		; 80 E6	!a Branching Range Exceeded.
	bov	.+2-258		; 7F E4	!a Branching Range Exceeded.
	bra	.+2+2048	; 00 D4	!a Branching Range Exceeded.
	rcall	.+2-2050	; FF DB	!a Branching Range Exceeded.
	bz	.+3		; 00 E0	!a an odd displacement: the halved displacement is written
	bra	.-1		; FE D7	!a an odd displacement: the halved displacement is written
	bra	99$		; 00 D0	!u !r an undefined local label: no plain address
; movff, movsf, movss: addresses of 12 bits, offsets of 7 bits
	movff	#1,2		; 01 C0 02 F0	!a First argument must be an address.
	movff	1,#2		; 01 C0 02 F0	!a Second argument must be an address.
	movff	0x35,2		; 35 C0 02 F0	!a First argument Ram address is invalid.
	movff	2,0x3F		; 02 C0 3F F0	!a Second argument Ram address is invalid.
	movff	0x1000,2	; 00 C0 02 F0	!v Unsigned Number Exceeded Range.
	movsf	128,2		; 00 EB 02 F0	!v Unsigned Number Exceeded Range.
	movss	1,w		; 81 EB 00 F0	!a Second argument must be an address.
; lfsr: FSR 0-2 and a '#' value of 12 bits
	lfsr	3,#0x100	; 01 EE 00 F0	!a First argument: 0 -> 2.
	lfsr	#1,#0x100	; 11 EE 00 F0	!a First argument must be an address.
	lfsr	1,0x100		; 11 EE 00 F0	!a Second Argument must be a #__ .
	lfsr	1,#0x1000	; 10 EE 00 F0	!v Unsigned Number Exceeded Range.
	lfsr	lab,#0		; 00 EE 00 F0	!r a relocatable FSR number: its value is used
; addfsr, subfsr, addulnk, subulnk
	addfsr	3,1		; 01 E8	!a First argument: 0 -> 2.
	subfsr	1,*5		; 45 E9	!a Second argument must be a #__ or constant.
	addfsr	0,64		; 00 E8	!v Unsigned Number Exceeded Range.
	addulnk	*5		; C5 E8	!a Argument must be a #__ or constant.
	subulnk	0x35		; F5 E9	!a Argument Ram address is invalid.
	subulnk	64		; C0 E9	!v Unsigned Number Exceeded Range.
; tblrd, tblwt: other text after the mnemonic is left unread, for the next statement
	tblwt	*x		; 0C 00	!q missing or improper operators, terminators, or delimiters
	tblrd	+		; 08 00	!q missing or improper operators, terminators, or delimiters
; return and retfie: s 0 or 1
	return	2		; 12 00	!a First argument: 0 -> 1.
	retfie	f		; 10 00	!a First argument: 0 -> 1.
; mnemonics of other cores: the 20-bit rule of the row's type with the opcode 0, or refused
	rlf	5,w		; 05 00	!u Undefined Pic20Bit Instruction.
	option			; 00 00	!u Undefined Pic20Bit Instruction.
	clrw			; !u !o
	tris	6		; !u !o
	movlr	2		; !u !o
	movfp	1,2		; !u !o
	movpf	1,2		; !u !o
	tlrd	0,5		; !u !o
	tablwt	0,0,5		; !u !o
	lcall	5		; !u !o
; .setdmm: a base off a 256-byte boundary is reported and kept
	.setdmm	0x180		; !b Page Boundary Error.
	.setdmm	0x100,nosuch	; !u Undefined Area.
; an instruction at an odd address in a code area
	.db	1
	nop			; 00 00	!b Odd PC Address Detected.
