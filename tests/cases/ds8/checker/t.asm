; The checker must refuse a wrong expected byte at width 3: ACALL 0x05FFFF in address mode 2 is
; B1 FF FF (a18-a16 = 101 in the opcode's top bits), not 91 FF FF.
	.DS80C390
	.amode	2
	ajmp	0x045678	; 81 56 78
	acall	0x05FFFF	; 91 FF FF
	lcall	0xABCDEF	; 12 AB CD EF
