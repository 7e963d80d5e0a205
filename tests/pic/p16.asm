; Expected words: gpasm 1.4.0 (-p 17c44, the 16-bit core) through /work/shared/oracle; the
; listing shows the low byte first. Lines in our own operand syntax ('*', '#', '<#', '>#',
; w/f keywords, bank addresses after .setdmm) were given to gpasm in its syntax.
; Every 16-bit row in every operand form, f, p, t, i and b at their limits, literals at
; 0/max/max+1/-1.
; Disassembled again with gpdasm :17c44 through disasm.sh: every word decodes as written.
	.pic	"P17C44"
	.pic16bit
; f,d: f 0 and 255 (bank 0), d as w, f, 0 and 1
	addwf	0,w			; 00 0E
	addwf	0xFF,f			; FF 0F
	addwf	7,0			; 07 0E
	addwf	0x40,1			; 40 0F
	addwfc	0,w			; 00 10
	addwfc	0xFF,f			; FF 11
	addwfc	7,0			; 07 10
	addwfc	0x40,1			; 40 11
	andwf	0,w			; 00 0A
	andwf	0xFF,f			; FF 0B
	andwf	7,0			; 07 0A
	andwf	0x40,1			; 40 0B
	comf	0,w			; 00 12
	comf	0xFF,f			; FF 13
	comf	7,0			; 07 12
	comf	0x40,1			; 40 13
	decf	0,w			; 00 06
	decf	0xFF,f			; FF 07
	decf	7,0			; 07 06
	decf	0x40,1			; 40 07
	decfsz	0,w			; 00 16
	decfsz	0xFF,f			; FF 17
	decfsz	7,0			; 07 16
	decfsz	0x40,1			; 40 17
	dcfsnz	0,w			; 00 26
	dcfsnz	0xFF,f			; FF 27
	dcfsnz	7,0			; 07 26
	dcfsnz	0x40,1			; 40 27
	incf	0,w			; 00 14
	incf	0xFF,f			; FF 15
	incf	7,0			; 07 14
	incf	0x40,1			; 40 15
	incfsz	0,w			; 00 1E
	incfsz	0xFF,f			; FF 1F
	incfsz	7,0			; 07 1E
	incfsz	0x40,1			; 40 1F
	infsnz	0,w			; 00 24
	infsnz	0xFF,f			; FF 25
	infsnz	7,0			; 07 24
	infsnz	0x40,1			; 40 25
	iorwf	0,w			; 00 08
	iorwf	0xFF,f			; FF 09
	iorwf	7,0			; 07 08
	iorwf	0x40,1			; 40 09
	negw	0,w			; 00 2C
	negw	0xFF,f			; FF 2D
	negw	7,0			; 07 2C
	negw	0x40,1			; 40 2D
	rlcf	0,w			; 00 1A
	rlcf	0xFF,f			; FF 1B
	rlcf	7,0			; 07 1A
	rlcf	0x40,1			; 40 1B
	rlncf	0,w			; 00 22
	rlncf	0xFF,f			; FF 23
	rlncf	7,0			; 07 22
	rlncf	0x40,1			; 40 23
	rrcf	0,w			; 00 18
	rrcf	0xFF,f			; FF 19
	rrcf	7,0			; 07 18
	rrcf	0x40,1			; 40 19
	rrncf	0,w			; 00 20
	rrncf	0xFF,f			; FF 21
	rrncf	7,0			; 07 20
	rrncf	0x40,1			; 40 21
	subwf	0,w			; 00 04
	subwf	0xFF,f			; FF 05
	subwf	7,0			; 07 04
	subwf	0x40,1			; 40 05
	subwfb	0,w			; 00 02
	subwfb	0xFF,f			; FF 03
	subwfb	7,0			; 07 02
	subwfb	0x40,1			; 40 03
	swapf	0,w			; 00 1C
	swapf	0xFF,f			; FF 1D
	swapf	7,0			; 07 1C
	swapf	0x40,1			; 40 1D
	xorwf	0,w			; 00 0C
	xorwf	0xFF,f			; FF 0D
	xorwf	7,0			; 07 0C
	xorwf	0x40,1			; 40 0D
; f as a direct address '*', d as an immediate, keywords in capitals
	addwf	*0x2A,w			; 2A 0E
	xorwf	0x2B,#1			; 2B 0D
	iorwf	0x2C,W			; 2C 08
	subwf	0x2D,F			; 2D 05
; f,d of clrf, setf and daw
	clrf	0,w			; 00 28
	clrf	0xFF,f			; FF 29
	clrf	0x20,1			; 20 29
	clrf	0x21,0			; 21 28
	setf	0,w			; 00 2A
	setf	0xFF,f			; FF 2B
	setf	0x20,1			; 20 2B
	setf	0x21,0			; 21 2A
	daw	0,w			; 00 2E
	daw	0xFF,f			; FF 2F
	daw	0x20,1			; 20 2F
	daw	0x21,0			; 21 2E
; f: compares, movwf, mulwf, tstfsz
	cpfseq	0			; 00 31
	cpfseq	0xFF			; FF 31
	cpfseq	*0x55			; 55 31
	cpfsgt	0			; 00 32
	cpfsgt	0xFF			; FF 32
	cpfsgt	*0x55			; 55 32
	cpfslt	0			; 00 30
	cpfslt	0xFF			; FF 30
	cpfslt	*0x55			; 55 30
	movwf	0			; 00 01
	movwf	0xFF			; FF 01
	movwf	*0x55			; 55 01
	mulwf	0			; 00 34
	mulwf	0xFF			; FF 34
	mulwf	*0x55			; 55 34
	tstfsz	0			; 00 33
	tstfsz	0xFF			; FF 33
	tstfsz	*0x55			; 55 33
; f,b: b 0 to 7
	bcf	0,0			; 00 88
	bcf	0xFF,7			; FF 8F
	bcf	0x03,#5			; 03 8D
	bsf	0,0			; 00 80
	bsf	0xFF,7			; FF 87
	bsf	0x03,#5			; 03 85
	btfsc	0,0			; 00 98
	btfsc	0xFF,7			; FF 9F
	btfsc	0x03,#5			; 03 9D
	btfss	0,0			; 00 90
	btfss	0xFF,7			; FF 97
	btfss	0x03,#5			; 03 95
	btg	0,0			; 00 38
	btg	0xFF,7			; FF 3F
	btg	0x03,#5			; 03 3D
; k: 8-bit literals at 0, 255, 256 (masked to 0), -1 (255), '#', '<#' and '>#'
	addlw	0			; 00 B1
	addlw	255			; FF B1
	addlw	256			; 00 B1
	addlw	-1			; FF B1
	andlw	0			; 00 B5
	andlw	255			; FF B5
	andlw	256			; 00 B5
	andlw	-1			; FF B5
	iorlw	0			; 00 B3
	iorlw	255			; FF B3
	iorlw	256			; 00 B3
	iorlw	-1			; FF B3
	movlw	0			; 00 B0
	movlw	255			; FF B0
	movlw	256			; 00 B0
	movlw	-1			; FF B0
	mullw	0			; 00 BC
	mullw	255			; FF BC
	mullw	256			; 00 BC
	mullw	-1			; FF BC
	retlw	0			; 00 B6
	retlw	255			; FF B6
	retlw	256			; 00 B6
	retlw	-1			; FF B6
	sublw	0			; 00 B2
	sublw	255			; FF B2
	sublw	256			; 00 B2
	sublw	-1			; FF B2
	xorlw	0			; 00 B4
	xorlw	255			; FF B4
	xorlw	256			; 00 B4
	xorlw	-1			; FF B4
	movlw	#0x5A			; 5A B0
	movlw	<#0x1234		; 34 B0
	movlw	>#0x1234		; 12 B0
; movlb: 4 bits; movlr: 4 bits into bits 4-7; 16 is masked to 0
	movlb	0			; 00 B8
	movlb	15			; 0F B8
	movlb	#7			; 07 B8
	movlr	0			; 00 BA
	movlr	15			; F0 BA
	movlr	#7			; 70 BA
; call and goto: 13 bits; lcall: 8 bits (the rest from PCLATH); 0x2000 wraps to 0
	call	0			; 00 E0
	call	0x1FFF			; FF FF
	call	0x1234			; 34 F2
	goto	0			; 00 C0
	goto	0x1FFF			; FF DF
	goto	0x1234			; 34 D2
	lcall	0			; 00 B7
	lcall	0xFF			; FF B7
	lcall	0x1234			; 34 B7
; movfp f,p and movpf p,f: p 0 to 31
	movfp	0,0			; 00 60
	movfp	0xFF,31			; FF 7F
	movfp	0x20,*0x0A		; 20 6A
	movpf	0,0			; 00 40
	movpf	31,0xFF			; FF 5F
	movpf	*0x0A,0x20		; 20 4A
; table reads and writes: t and i 0 or 1
	tlrd	0,0			; 00 A0
	tlrd	1,0xFF			; FF A2
	tlwt	0,0			; 00 A4
	tlwt	1,0xFF			; FF A6
	tablrd	0,0,0			; 00 A8
	tablrd	0,1,0x20		; 20 A9
	tablrd	1,0,0x21		; 21 AA
	tablrd	1,1,0xFF		; FF AB
	tablwt	0,0,0			; 00 AC
	tablwt	0,1,0x20		; 20 AD
	tablwt	1,0,0x21		; 21 AE
	tablwt	1,1,0xFF		; FF AF
; no operands
	clrwdt				; 04 00
	nop				; 00 00
	retfie				; 05 00
	return				; 02 00
	sleep				; 03 00
; file registers of another bank after .setdmm: the bank bits leave the word
	.setdmm	0x100
	movwf	0x120			; 20 01
	bsf	0x1FF,7			; FF 87
	movfp	0x110,2			; 10 62
	.setdmm
	movwf	0xFF			; FF 01
