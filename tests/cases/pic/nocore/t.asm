; Before a core-type directive, and after .picnopic, mnemonics and .setdmm write nothing, report
; nothing and leave "." where it is; their operands are not read as further statements.
	.db	1		; 01 00
	addwf	0x10,w
	movlw	300
	.setdmm	0x21
	bra	$-5
here:	.dw	here		; 01 00
	.pic14bit
	addwf	0x10,w		; 10 07
	.picnopic
	goto	here
there:	.dw	there		; 03 00
