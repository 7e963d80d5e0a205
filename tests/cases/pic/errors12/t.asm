	.pic	"P12C508"
	.pic12bit
lab:	nop			; 00 00
; file register f: an address, in the .setdmm bank (0-31 with the base 0)
	addwf	#5,w		; C5 01	!a First argument must be an address.
	addwf	w,w		; C0 01	!a First argument must be an address.
	addwf	0x20,w		; C0 01	!a FSR address mismatch.
	addwf	-1,w		; DF 01	!a FSR address mismatch.
	movwf	#3		; 23 00	!a First argument must be an address.
	clrf	0x3F		; 7F 00	!a FSR address mismatch.
; destination d: w, f, 0 or 1
	addwf	5,2		; C5 01	!a Second argument: W, F or a constant of value 0 or 1.
	addwf	5,3		; E5 01	!a Second argument: W, F or a constant of value 0 or 1.
	addwf	5,*1		; E5 01	!a Second argument: A direct address is invalid.
	addwf	5,lab		; C5 01	!r a relocatable destination: its value is used
; bit number b: 0-7, '#' or plain
	bsf	5,8		; 05 05	!a Second argument: Value from 0 -> 7.
	bsf	5,-1		; E5 05	!a Second argument: Value from 0 -> 7.
	bsf	5,*2		; 45 05	!a Second argument must be a #__ or constant.
	bcf	5,f		; 05 04	!a Second argument must be a #__ or constant.
; literal k: '#' or plain
	movlw	*5		; 05 0C	!a Argument must be a #__ or constant.
	movlw	w		; 00 0C	!a Argument must be a #__ or constant.
; call and goto: a plain address
	call	#0x10		; 10 09	!a Argument must be an address.
	goto	*0x10		; 10 0A	!a Argument must be an address.
; tris: 5, 6 or 7
	tris	4		; 04 00	!a A value of 5, 6, or 7 is valid.
	tris	8		; 00 00	!a A value of 5, 6, or 7 is valid.
	tris	*6		; 06 00	!a Argument must be a #__ or constant.
	tris	lab		; 00 00	!r and !a (relocatable, value 0)
; a mnemonic of another core: 'u', assembled with opcode 0 when the core takes its type
	addlw	5		; 05 00	!u Undefined Pic12Bit Instruction.
	sublw	0xFF		; FF 00	!u Undefined Pic12Bit Instruction.
	return			; !u !o (type not taken by this core: nothing written)
	movlb	1		; !u !o
	movff	1,2		; !u !o
	bra	lab		; !u !o
