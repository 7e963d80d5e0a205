; Expected bytes: the undocumented 8085 opcodes by hand (DSUB 08, ARHL 10, RDEL 18, LDHI 28 n, LDSI 38 n, RSTV CB, SHLX D9, JNK DD nn, LHLX ED, JK FD nn; words low byte first).
	.8085x
	dsub		; 08
	arhl		; 10
	rdel		; 18
	ldhi	0x12	; 28 12
	ldsi	0xFF	; 38 FF
	rstv		; CB
	shlx		; D9
	lhlx		; ED
	jnk	0x1234	; DD 34 12
	jnx5	0x0001	; DD 01 00
	jk	0xABCD	; FD CD AB
	jx5	0	; FD 00 00
	nop		; 00
	ld	hl,0x1234	; 21 34 12
	ex	(sp),hl	; E3
