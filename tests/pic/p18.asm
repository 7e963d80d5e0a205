	.pic20bit
; Expected words: gpasm 1.4.0 (-y -p 18f4520, the extended instruction set) through
; /work/shared/oracle; the listing shows the low byte first. Lines in our own operand syntax
; ('*', '#', '<#', '>#', movsf/movss offsets without brackets, "." for "$") were given to gpasm
; in its syntax; where the access bit is left out and the register lies outside the access
; bank, gpasm was given a = 1 (it defaults to the access bank).
; By hand: movlb above 15 (0x0100 + k, the 8-bit field), movff to 0xFFF (TOSU, refused by
; gpasm) and the .picgoto forms (the words of the byte-address forms with the same target).
; Disassembled again with gpdasm (disasm.sh qvpic:18f452, and gpdasm -y -p 18f4520 for the
; extended set): every word decodes as written.
; (.pic20bit stands first, so that the listing is 32-bit from its first page.)
	.pic	"P18F4520"
; f,d[,a]: f at the ends of the access bank (a = 0 by default), a given as 0 and 1, d as w, f, 0, 1;
; f outside the access bank takes a = 1 (banked, bits 0-7 of f)
	addwf	0,w		; 00 24
	addwf	0x7F,f		; 7F 26
	addwf	0xF80,0		; 80 24
	addwf	0xFFF,1,0	; FF 26
	addwf	0x80,w		; 80 25
	addwf	*0x25,f,1	; 25 27
	addwfc	0,w		; 00 20
	addwfc	0x7F,f		; 7F 22
	addwfc	0xF80,0		; 80 20
	addwfc	0xFFF,1,0	; FF 22
	addwfc	0x80,w		; 80 21
	addwfc	*0x25,f,1	; 25 23
	andwf	0,w		; 00 14
	andwf	0x7F,f		; 7F 16
	andwf	0xF80,0		; 80 14
	andwf	0xFFF,1,0	; FF 16
	andwf	0x80,w		; 80 15
	andwf	*0x25,f,1	; 25 17
	comf	0,w		; 00 1C
	comf	0x7F,f		; 7F 1E
	comf	0xF80,0		; 80 1C
	comf	0xFFF,1,0	; FF 1E
	comf	0x80,w		; 80 1D
	comf	*0x25,f,1	; 25 1F
	decf	0,w		; 00 04
	decf	0x7F,f		; 7F 06
	decf	0xF80,0		; 80 04
	decf	0xFFF,1,0	; FF 06
	decf	0x80,w		; 80 05
	decf	*0x25,f,1	; 25 07
	decfsz	0,w		; 00 2C
	decfsz	0x7F,f		; 7F 2E
	decfsz	0xF80,0		; 80 2C
	decfsz	0xFFF,1,0	; FF 2E
	decfsz	0x80,w		; 80 2D
	decfsz	*0x25,f,1	; 25 2F
	dcfsnz	0,w		; 00 4C
	dcfsnz	0x7F,f		; 7F 4E
	dcfsnz	0xF80,0		; 80 4C
	dcfsnz	0xFFF,1,0	; FF 4E
	dcfsnz	0x80,w		; 80 4D
	dcfsnz	*0x25,f,1	; 25 4F
	incf	0,w		; 00 28
	incf	0x7F,f		; 7F 2A
	incf	0xF80,0		; 80 28
	incf	0xFFF,1,0	; FF 2A
	incf	0x80,w		; 80 29
	incf	*0x25,f,1	; 25 2B
	incfsz	0,w		; 00 3C
	incfsz	0x7F,f		; 7F 3E
	incfsz	0xF80,0		; 80 3C
	incfsz	0xFFF,1,0	; FF 3E
	incfsz	0x80,w		; 80 3D
	incfsz	*0x25,f,1	; 25 3F
	infsnz	0,w		; 00 48
	infsnz	0x7F,f		; 7F 4A
	infsnz	0xF80,0		; 80 48
	infsnz	0xFFF,1,0	; FF 4A
	infsnz	0x80,w		; 80 49
	infsnz	*0x25,f,1	; 25 4B
	iorwf	0,w		; 00 10
	iorwf	0x7F,f		; 7F 12
	iorwf	0xF80,0		; 80 10
	iorwf	0xFFF,1,0	; FF 12
	iorwf	0x80,w		; 80 11
	iorwf	*0x25,f,1	; 25 13
	movf	0,w		; 00 50
	movf	0x7F,f		; 7F 52
	movf	0xF80,0		; 80 50
	movf	0xFFF,1,0	; FF 52
	movf	0x80,w		; 80 51
	movf	*0x25,f,1	; 25 53
	rlcf	0,w		; 00 34
	rlcf	0x7F,f		; 7F 36
	rlcf	0xF80,0		; 80 34
	rlcf	0xFFF,1,0	; FF 36
	rlcf	0x80,w		; 80 35
	rlcf	*0x25,f,1	; 25 37
	rlncf	0,w		; 00 44
	rlncf	0x7F,f		; 7F 46
	rlncf	0xF80,0		; 80 44
	rlncf	0xFFF,1,0	; FF 46
	rlncf	0x80,w		; 80 45
	rlncf	*0x25,f,1	; 25 47
	rrcf	0,w		; 00 30
	rrcf	0x7F,f		; 7F 32
	rrcf	0xF80,0		; 80 30
	rrcf	0xFFF,1,0	; FF 32
	rrcf	0x80,w		; 80 31
	rrcf	*0x25,f,1	; 25 33
	rrncf	0,w		; 00 40
	rrncf	0x7F,f		; 7F 42
	rrncf	0xF80,0		; 80 40
	rrncf	0xFFF,1,0	; FF 42
	rrncf	0x80,w		; 80 41
	rrncf	*0x25,f,1	; 25 43
	subfwb	0,w		; 00 54
	subfwb	0x7F,f		; 7F 56
	subfwb	0xF80,0		; 80 54
	subfwb	0xFFF,1,0	; FF 56
	subfwb	0x80,w		; 80 55
	subfwb	*0x25,f,1	; 25 57
	subwf	0,w		; 00 5C
	subwf	0x7F,f		; 7F 5E
	subwf	0xF80,0		; 80 5C
	subwf	0xFFF,1,0	; FF 5E
	subwf	0x80,w		; 80 5D
	subwf	*0x25,f,1	; 25 5F
	subwfb	0,w		; 00 58
	subwfb	0x7F,f		; 7F 5A
	subwfb	0xF80,0		; 80 58
	subwfb	0xFFF,1,0	; FF 5A
	subwfb	0x80,w		; 80 59
	subwfb	*0x25,f,1	; 25 5B
	swapf	0,w		; 00 38
	swapf	0x7F,f		; 7F 3A
	swapf	0xF80,0		; 80 38
	swapf	0xFFF,1,0	; FF 3A
	swapf	0x80,w		; 80 39
	swapf	*0x25,f,1	; 25 3B
	xorwf	0,w		; 00 18
	xorwf	0x7F,f		; 7F 1A
	xorwf	0xF80,0		; 80 18
	xorwf	0xFFF,1,0	; FF 1A
	xorwf	0x80,w		; 80 19
	xorwf	*0x25,f,1	; 25 1B
; f[,a]: the same forms without d
	cpfseq	0		; 00 62
	cpfseq	0x7F		; 7F 62
	cpfseq	0xF80,0		; 80 62
	cpfseq	0xFFF		; FF 62
	cpfseq	0xF7F		; 7F 63
	cpfseq	*0x25,1		; 25 63
	cpfsgt	0		; 00 64
	cpfsgt	0x7F		; 7F 64
	cpfsgt	0xF80,0		; 80 64
	cpfsgt	0xFFF		; FF 64
	cpfsgt	0xF7F		; 7F 65
	cpfsgt	*0x25,1		; 25 65
	cpfslt	0		; 00 60
	cpfslt	0x7F		; 7F 60
	cpfslt	0xF80,0		; 80 60
	cpfslt	0xFFF		; FF 60
	cpfslt	0xF7F		; 7F 61
	cpfslt	*0x25,1		; 25 61
	movwf	0		; 00 6E
	movwf	0x7F		; 7F 6E
	movwf	0xF80,0		; 80 6E
	movwf	0xFFF		; FF 6E
	movwf	0xF7F		; 7F 6F
	movwf	*0x25,1		; 25 6F
	mulwf	0		; 00 02
	mulwf	0x7F		; 7F 02
	mulwf	0xF80,0		; 80 02
	mulwf	0xFFF		; FF 02
	mulwf	0xF7F		; 7F 03
	mulwf	*0x25,1		; 25 03
	negf	0		; 00 6C
	negf	0x7F		; 7F 6C
	negf	0xF80,0		; 80 6C
	negf	0xFFF		; FF 6C
	negf	0xF7F		; 7F 6D
	negf	*0x25,1		; 25 6D
	tstfsz	0		; 00 66
	tstfsz	0x7F		; 7F 66
	tstfsz	0xF80,0		; 80 66
	tstfsz	0xFFF		; FF 66
	tstfsz	0xF7F		; 7F 67
	tstfsz	*0x25,1		; 25 67
	clrf	0		; 00 6A
	clrf	0x7F		; 7F 6A
	clrf	0xF80,0		; 80 6A
	clrf	0xFFF		; FF 6A
	clrf	0xF7F		; 7F 6B
	clrf	*0x25,1		; 25 6B
	setf	0		; 00 68
	setf	0x7F		; 7F 68
	setf	0xF80,0		; 80 68
	setf	0xFFF		; FF 68
	setf	0xF7F		; 7F 69
	setf	*0x25,1		; 25 69
; f,b[,a]: b 0 to 7, as a number and as #n
	bcf	0,0		; 00 90
	bcf	0xFFF,7		; FF 9E
	bcf	0x80,#3		; 80 97
	bcf	0x7F,5,1	; 7F 9B
	bcf	0xF80,6,0	; 80 9C
	bsf	0,0		; 00 80
	bsf	0xFFF,7		; FF 8E
	bsf	0x80,#3		; 80 87
	bsf	0x7F,5,1	; 7F 8B
	bsf	0xF80,6,0	; 80 8C
	btfsc	0,0		; 00 B0
	btfsc	0xFFF,7		; FF BE
	btfsc	0x80,#3		; 80 B7
	btfsc	0x7F,5,1	; 7F BB
	btfsc	0xF80,6,0	; 80 BC
	btfss	0,0		; 00 A0
	btfss	0xFFF,7		; FF AE
	btfss	0x80,#3		; 80 A7
	btfss	0x7F,5,1	; 7F AB
	btfss	0xF80,6,0	; 80 AC
	btg	0,0		; 00 70
	btg	0xFFF,7		; FF 7E
	btg	0x80,#3		; 80 77
	btg	0x7F,5,1	; 7F 7B
	btg	0xF80,6,0	; 80 7C
; literals: 0, the maximum, max+1 and -1 (the low 8 bits), '#', and the byte selections
	addlw	0		; 00 0F
	addlw	0xFF		; FF 0F
	addlw	0x100		; 00 0F
	addlw	-1		; FF 0F
	addlw	#0x5A		; 5A 0F
	addlw	<#0x1234	; 34 0F
	addlw	#>0x1234	; 12 0F
	andlw	0		; 00 0B
	andlw	0xFF		; FF 0B
	andlw	0x100		; 00 0B
	andlw	-1		; FF 0B
	andlw	#0x5A		; 5A 0B
	andlw	<#0x1234	; 34 0B
	andlw	#>0x1234	; 12 0B
	iorlw	0		; 00 09
	iorlw	0xFF		; FF 09
	iorlw	0x100		; 00 09
	iorlw	-1		; FF 09
	iorlw	#0x5A		; 5A 09
	iorlw	<#0x1234	; 34 09
	iorlw	#>0x1234	; 12 09
	movlw	0		; 00 0E
	movlw	0xFF		; FF 0E
	movlw	0x100		; 00 0E
	movlw	-1		; FF 0E
	movlw	#0x5A		; 5A 0E
	movlw	<#0x1234	; 34 0E
	movlw	#>0x1234	; 12 0E
	mullw	0		; 00 0D
	mullw	0xFF		; FF 0D
	mullw	0x100		; 00 0D
	mullw	-1		; FF 0D
	mullw	#0x5A		; 5A 0D
	mullw	<#0x1234	; 34 0D
	mullw	#>0x1234	; 12 0D
	retlw	0		; 00 0C
	retlw	0xFF		; FF 0C
	retlw	0x100		; 00 0C
	retlw	-1		; FF 0C
	retlw	#0x5A		; 5A 0C
	retlw	<#0x1234	; 34 0C
	retlw	#>0x1234	; 12 0C
	sublw	0		; 00 08
	sublw	0xFF		; FF 08
	sublw	0x100		; 00 08
	sublw	-1		; FF 08
	sublw	#0x5A		; 5A 08
	sublw	<#0x1234	; 34 08
	sublw	#>0x1234	; 12 08
	xorlw	0		; 00 0A
	xorlw	0xFF		; FF 0A
	xorlw	0x100		; 00 0A
	xorlw	-1		; FF 0A
	xorlw	#0x5A		; 5A 0A
	xorlw	<#0x1234	; 34 0A
	xorlw	#>0x1234	; 12 0A
	pushl	0		; 00 EA
	pushl	0xFF		; FF EA
	pushl	0x100		; 00 EA
	pushl	-1		; FF EA
	pushl	#0x5A		; 5A EA
	pushl	<#0x1234	; 34 EA
	pushl	#>0x1234	; 12 EA
; movlb: bits 0-7 (gpasm keeps 4 bits, so 0x10 and 0xFF are worked out by hand: 0x0100 + k)
	movlb	0		; 00 01
	movlb	15		; 0F 01
	movlb	#7		; 07 01
	movlb	0x10		; 10 01
	movlb	0xFF		; FF 01
; no operands; retfie and return with the fast-return bit s
	clrwdt			; 04 00
	daw			; 07 00
	nop			; 00 00
	pop			; 06 00
	push			; 05 00
	sleep			; 03 00
	callw			; 14 00
	retfie			; 10 00
	retfie	0		; 10 00
	retfie	1		; 11 00
	return			; 12 00
	return	0		; 12 00
	return	1		; 13 00
; tblrd and tblwt: *, *+, *-, +*
	tblrd	*		; 08 00
	tblrd	*+		; 09 00
	tblrd	*-		; 0A 00
	tblrd	+*		; 0B 00
	tblwt	*		; 0C 00
	tblwt	*+		; 0D 00
	tblwt	*-		; 0E 00
	tblwt	+*		; 0F 00
; movff: two 12-bit addresses (0xFFF as the destination, TOSU, is refused by gpasm: by hand)
	movff	0,0		; 00 C0 00 F0
	movff	0xFFF,0xFFC	; FF CF FC FF
	movff	0x123,0x456	; 23 C1 56 F4
	movff	*0x7F,*0xF80	; 7F C0 80 FF
	movff	0xFFE,0xFFF	; FE CF FF FF
; lfsr: FSR 0-2, k of 12 bits
	lfsr	0,#0		; 00 EE 00 F0
	lfsr	0,#0xFFF	; 0F EE FF F0
	lfsr	0,#0x123	; 01 EE 23 F0
	lfsr	1,#0		; 10 EE 00 F0
	lfsr	1,#0xFFF	; 1F EE FF F0
	lfsr	1,#0x123	; 11 EE 23 F0
	lfsr	2,#0		; 20 EE 00 F0
	lfsr	2,#0xFFF	; 2F EE FF F0
	lfsr	2,#0x123	; 21 EE 23 F0
; extended set: addfsr/subfsr FSR 0-2 with k 0-63, addulnk/subulnk, movsf, movss
	addfsr	0,0		; 00 E8
	addfsr	0,63		; 3F E8
	addfsr	1,0		; 40 E8
	addfsr	1,63		; 7F E8
	addfsr	2,0		; 80 E8
	addfsr	2,63		; BF E8
	addfsr	2,#0x2A		; AA E8
	subfsr	0,0		; 00 E9
	subfsr	0,63		; 3F E9
	subfsr	1,0		; 40 E9
	subfsr	1,63		; 7F E9
	subfsr	2,0		; 80 E9
	subfsr	2,63		; BF E9
	subfsr	2,#0x2A		; AA E9
	addulnk	0		; C0 E8
	addulnk	63		; FF E8
	addulnk	#0x15		; D5 E8
	subulnk	0		; C0 E9
	subulnk	63		; FF E9
	subulnk	#0x15		; D5 E9
	movsf	0,0		; 00 EB 00 F0
	movsf	127,0xFFC	; 7F EB FC FF
	movsf	0x45,0x123	; 45 EB 23 F1
	movss	0,0		; 80 EB 00 F0
	movss	127,127		; FF EB 7F F0
	movss	0x12,0x34	; 92 EB 34 F0
; call k[,s] and goto k with byte addresses (halved): 0, 0x1234, the last word 0x1FFFFE
	call	0		; 00 EC 00 F0
	call	0,1		; 00 ED 00 F0
	goto	0		; 00 EF 00 F0
	call	0x1234		; 1A EC 09 F0
	call	0x1234,1	; 1A ED 09 F0
	goto	0x1234		; 1A EF 09 F0
	call	0x1FFFFE	; FF EC FF FF
	call	0x1FFFFE,1	; FF ED FF FF
	goto	0x1FFFFE	; FF EF FF FF
	call	0xABCDE		; 6F EC 5E F5
	call	0xABCDE,1	; 6F ED 5E F5
	goto	0xABCDE		; 6F EF 5E F5
	call	0x100,0		; 80 EC 00 F0
; .picgoto: word addresses, the same words (by hand from the words above)
	.picgoto
	call	0		; 00 EC 00 F0
	call	0x91A		; 1A EC 09 F0
	call	#0x91A,1	; 1A ED 09 F0
	goto	0xFFFFF		; FF EF FF FF
	goto	#0x55E6F	; 6F EF 5E F5
; .picgoto: branch operands are word displacements: the limits -128/127 and -1024/1023
	bc	-128		; 80 E2
	bc	127		; 7F E2
	bc	0		; 00 E2
	bn	-128		; 80 E6
	bn	127		; 7F E6
	bn	0		; 00 E6
	bnc	-128		; 80 E3
	bnc	127		; 7F E3
	bnc	0		; 00 E3
	bnn	-128		; 80 E7
	bnn	127		; 7F E7
	bnn	0		; 00 E7
	bnov	-128		; 80 E5
	bnov	127		; 7F E5
	bnov	0		; 00 E5
	bnz	-128		; 80 E1
	bnz	127		; 7F E1
	bnz	0		; 00 E1
	bov	-128		; 80 E4
	bov	127		; 7F E4
	bov	0		; 00 E4
	bz	-128		; 80 E0
	bz	127		; 7F E0
	bz	0		; 00 E0
	bra	-1024		; 00 D4
	bra	1023		; FF D3
	bra	-1		; FF D7
	rcall	-1024		; 00 DC
	rcall	1023		; FF DB
	rcall	-1		; FF DF
	.picgoto	0
; byte targets in the area: call and goto to labels, branches at both ends of their ranges
; (bc..bz: . + 2 - 256 and . + 2 + 254; bra, rcall: . + 2 - 2048 and . + 2 + 2046)
	.blkb	2048
back:
	goto	back		; A4 EF 05 F0
	call	fwd,1		; D2 ED 05 F0
	bc	.+2-256		; 80 E2
	bc	.+2+254		; 7F E2
	bc	.+2		; 00 E2
	bc	.		; FF E2
	bn	.+2-256		; 80 E6
	bn	.+2+254		; 7F E6
	bn	.+2		; 00 E6
	bn	.		; FF E6
	bnc	.+2-256		; 80 E3
	bnc	.+2+254		; 7F E3
	bnc	.+2		; 00 E3
	bnc	.		; FF E3
	bnn	.+2-256		; 80 E7
	bnn	.+2+254		; 7F E7
	bnn	.+2		; 00 E7
	bnn	.		; FF E7
	bnov	.+2-256		; 80 E5
	bnov	.+2+254		; 7F E5
	bnov	.+2		; 00 E5
	bnov	.		; FF E5
	bnz	.+2-256		; 80 E1
	bnz	.+2+254		; 7F E1
	bnz	.+2		; 00 E1
	bnz	.		; FF E1
	bov	.+2-256		; 80 E4
	bov	.+2+254		; 7F E4
	bov	.+2		; 00 E4
	bov	.		; FF E4
	bz	.+2-256		; 80 E0
	bz	.+2+254		; 7F E0
	bz	.+2		; 00 E0
	bz	.		; FF E0
	bra	.+2-2048	; 00 D4
	bra	.+2+2046	; FF D3
	bra	.		; FF D7
	bra	back		; D8 D7
	bra	fwd		; 05 D0
	rcall	.+2-2048	; 00 DC
	rcall	.+2+2046	; FF DB
	rcall	.		; FF DF
	rcall	back		; D3 DF
	rcall	fwd		; 00 D8
fwd:
	bra	back		; D1 D7
