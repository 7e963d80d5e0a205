	.pic	"P17C44"
	.pic16bit
lab:	nop			; 00 00
; file register f: an address, in the .setdmm bank (0-255 with the base 0)
	addwf	#5,w		; 05 0E	!a First argument must be an address.
	addwf	0x100,w		; 00 0E	!a FSR address mismatch.
	movwf	w		; 00 01	!a First argument must be an address.
	clrf	#1,1		; 01 29	!a First argument must be an address.
	setf	0x1FF,w		; FF 2A	!a FSR address mismatch.
; destination d (also of clrf, setf and daw)
	clrf	5,2		; 05 28	!a Second argument: W, F or a constant of value 0 or 1.
	daw	5,*1		; 05 2F	!a Second argument: A direct address is invalid.
	setf	5,lab		; 05 2A	!r a relocatable destination: its value is used
; bit number b
	btg	3,9		; 03 39	!a Second argument: Value from 0 -> 7.
	btg	3,w		; 03 38	!a Second argument must be a #__ or constant.
; literal k
	mullw	*5		; 05 BC	!a Argument must be a #__ or constant.
; movlb, movlr: '#' or plain
	movlb	*3		; 03 B8	!a Argument must be a #__ or address.
	movlr	f		; 00 BA	!a Argument must be a #__ or address.
; call, goto, lcall: a plain address
	call	#0x100		; 00 E1	!a Argument must be an address.
	goto	*0x100		; 00 C1	!a Argument must be an address.
	lcall	#0x12		; 12 B7	!a Argument must be an address.
; movfp f,p and movpf p,f: p an address 0-31
	movfp	#0x20,5		; 20 65	!a First argument must be an address.
	movfp	0x20,#5		; 20 65	!a Second argument must be an address.
	movfp	0x20,32		; 20 60	!a Second argument: 0 -> 31.
	movpf	#5,0x20		; 20 45	!a First argument must be an address.
	movpf	33,0x20		; 20 41	!a First argument: 0 -> 31.
	movpf	5,#0x20		; 20 45	!a Second argument must be an address.
; table reads and writes: t and i 0 or 1, f an address
	tlrd	2,0x20		; 20 A0	!a First argument: 0 -> 1.
	tlwt	1,#0x20		; 20 A6	!a Second argument must be an address.
	tablrd	3,0,0x20	; 20 AA	!a First argument: 0 -> 1.
	tablrd	0,2,0x20	; 20 A8	!a Second argument: 0 -> 1.
	tablwt	1,1,#0x20	; 20 AF	!a Third argument must be an address.
; mnemonics of another core
	rlf	5,w		; 05 00	!u Undefined Pic16Bit Instruction.
	option			; 00 00	!u Undefined Pic16Bit Instruction.
	clrw			; !u !o
	tris	6		; !u !o
	lfsr	0,#5		; !u !o
	movsf	[2],5		; !u !o
