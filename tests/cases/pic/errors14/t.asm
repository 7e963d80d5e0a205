	.pic	"P16F84A"
	.pic14bit
lab:	nop			; 00 00
; file register f: an address, in the .setdmm bank (0-127 with the base 0); movwf and clrf
; name their single operand "Argument"
	addwf	#5,w		; 05 07	!a First argument must be an address.
	andwf	f,f		; 80 05	!a First argument must be an address.
	addwf	0x80,w		; 00 07	!a FSR address mismatch.
	movwf	#3		; 83 00	!a Argument must be an address.
	clrf	*0x80		; 80 01	!a FSR address mismatch.
	clrf	w		; 80 01	!a Argument must be an address.
	bsf	0x85,0		; 05 14	!a FSR address mismatch.
; destination d
	iorwf	5,2		; 05 04	!a Second argument: W, F or a constant of value 0 or 1.
	iorwf	5,*0		; 05 04	!a Second argument: A direct address is invalid.
	iorwf	5,lab		; 05 04	!r a relocatable destination: its value is used
; bit number b
	btfss	3,8		; 03 1C	!a Second argument: Value from 0 -> 7.
	btfss	3,*2		; 03 1D	!a Second argument must be a #__ or constant.
; literal k
	sublw	*5		; 05 3C	!a Argument must be a #__ or constant.
	addlw	f		; 00 3E	!a Argument must be a #__ or constant.
; call and goto
	call	*0x100		; 00 21	!a Argument must be an address.
	goto	#0x7FF		; FF 2F	!a Argument must be an address.
; tris: 5, 6 or 7
	tris	4		; 64 00	!a A value of 5, 6, or 7 is valid.
	tris	9		; 61 00	!a A value of 5, 6, or 7 is valid.
	tris	w		; 60 00	!a Argument must be a #__ or constant.
; mnemonics of another core
	mullw	5		; 05 00	!u Undefined Pic14Bit Instruction.
	negw	3,w		; 03 00	!u Undefined Pic14Bit Instruction.
	btg	3,1		; 83 00	!u Undefined Pic14Bit Instruction.
	movlb	1		; !u !o
	tablrd	0,0,5		; !u !o
	daw	5,w		; !u !o
	setf	5,w		; !u !o
