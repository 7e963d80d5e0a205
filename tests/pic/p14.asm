; Expected words: gpasm 1.4.0 (-p 16f877, the 14-bit core) through /work/shared/oracle; the
; listing shows the low byte first. Lines in our own operand syntax ('*', '#', '<#', '>#',
; w/f keywords in capitals, bank addresses after .setdmm) were given to gpasm in its syntax.
; Every 14-bit row in every operand form, f and b at their limits, literals at 0/max/max+1/-1.
; Disassembled again with gpdasm :16f877 through disasm.sh: every word decodes as written except
; clrw 0x0100, which gpdasm decodes only with the don't-care bits 0x03.
	.pic	"P16F877"
	.pic14bit
; f,d: f 0 and 127 (bank 0), d as w, f, 0 and 1
	addwf	0,w			; 00 07
	addwf	0x7F,f			; FF 07
	addwf	7,0			; 07 07
	addwf	0x40,1			; C0 07
	andwf	0,w			; 00 05
	andwf	0x7F,f			; FF 05
	andwf	7,0			; 07 05
	andwf	0x40,1			; C0 05
	comf	0,w			; 00 09
	comf	0x7F,f			; FF 09
	comf	7,0			; 07 09
	comf	0x40,1			; C0 09
	decf	0,w			; 00 03
	decf	0x7F,f			; FF 03
	decf	7,0			; 07 03
	decf	0x40,1			; C0 03
	decfsz	0,w			; 00 0B
	decfsz	0x7F,f			; FF 0B
	decfsz	7,0			; 07 0B
	decfsz	0x40,1			; C0 0B
	incf	0,w			; 00 0A
	incf	0x7F,f			; FF 0A
	incf	7,0			; 07 0A
	incf	0x40,1			; C0 0A
	incfsz	0,w			; 00 0F
	incfsz	0x7F,f			; FF 0F
	incfsz	7,0			; 07 0F
	incfsz	0x40,1			; C0 0F
	iorwf	0,w			; 00 04
	iorwf	0x7F,f			; FF 04
	iorwf	7,0			; 07 04
	iorwf	0x40,1			; C0 04
	movf	0,w			; 00 08
	movf	0x7F,f			; FF 08
	movf	7,0			; 07 08
	movf	0x40,1			; C0 08
	rlf	0,w			; 00 0D
	rlf	0x7F,f			; FF 0D
	rlf	7,0			; 07 0D
	rlf	0x40,1			; C0 0D
	rrf	0,w			; 00 0C
	rrf	0x7F,f			; FF 0C
	rrf	7,0			; 07 0C
	rrf	0x40,1			; C0 0C
	subwf	0,w			; 00 02
	subwf	0x7F,f			; FF 02
	subwf	7,0			; 07 02
	subwf	0x40,1			; C0 02
	swapf	0,w			; 00 0E
	swapf	0x7F,f			; FF 0E
	swapf	7,0			; 07 0E
	swapf	0x40,1			; C0 0E
	xorwf	0,w			; 00 06
	xorwf	0x7F,f			; FF 06
	xorwf	7,0			; 07 06
	xorwf	0x40,1			; C0 06
; f as a direct address '*', d as an immediate, keywords in capitals
	addwf	*0x2A,w			; 2A 07
	xorwf	0x2B,#1			; AB 06
	iorwf	0x2C,W			; 2C 04
	subwf	0x2D,F			; AD 02
; f: clrf and movwf
	clrf	0			; 80 01
	clrf	0x7F			; FF 01
	clrf	*0x55			; D5 01
	movwf	0			; 80 00
	movwf	0x7F			; FF 00
	movwf	*0x55			; D5 00
; f,b: b 0 to 7
	bcf	0,0			; 00 10
	bcf	0x7F,7			; FF 13
	bcf	0x03,#5			; 83 12
	bsf	0,0			; 00 14
	bsf	0x7F,7			; FF 17
	bsf	0x03,#5			; 83 16
	btfsc	0,0			; 00 18
	btfsc	0x7F,7			; FF 1B
	btfsc	0x03,#5			; 83 1A
	btfss	0,0			; 00 1C
	btfss	0x7F,7			; FF 1F
	btfss	0x03,#5			; 83 1E
; k: 8-bit literals at 0, 255, 256 (masked to 0), -1 (255), '#', '<#' and '>#'
	addlw	0			; 00 3E
	addlw	255			; FF 3E
	addlw	256			; 00 3E
	addlw	-1			; FF 3E
	andlw	0			; 00 39
	andlw	255			; FF 39
	andlw	256			; 00 39
	andlw	-1			; FF 39
	iorlw	0			; 00 38
	iorlw	255			; FF 38
	iorlw	256			; 00 38
	iorlw	-1			; FF 38
	movlw	0			; 00 30
	movlw	255			; FF 30
	movlw	256			; 00 30
	movlw	-1			; FF 30
	retlw	0			; 00 34
	retlw	255			; FF 34
	retlw	256			; 00 34
	retlw	-1			; FF 34
	sublw	0			; 00 3C
	sublw	255			; FF 3C
	sublw	256			; 00 3C
	sublw	-1			; FF 3C
	xorlw	0			; 00 3A
	xorlw	255			; FF 3A
	xorlw	256			; 00 3A
	xorlw	-1			; FF 3A
	movlw	#0x5A			; 5A 30
	movlw	<#0x1234		; 34 30
	movlw	>#0x1234		; 12 30
	retlw	'z			; 7A 34
; call and goto: 11 bits of the page; the page bits above come from PCLATH
	call	0			; 00 20
	call	0x7FF			; FF 27
	call	0x800			; 00 20
	call	0x1FFF			; FF 27
	goto	0			; 00 28
	goto	0x7FF			; FF 2F
	goto	0x800			; 00 28
	goto	0x1FFF			; FF 2F
; no operands; tris 5 to 7
; clrw with its don't-care bits 0-6 clear, from the data sheet's 00 0001 0xxx xxxx (gpasm
; writes 0x0103, which the P12C67x fix selects: see the cases)
	clrw				; 00 01
	clrwdt				; 64 00
	nop				; 00 00
	option				; 62 00
	retfie				; 09 00
	return				; 08 00
	sleep				; 63 00
	tris	5			; 65 00
	tris	6			; 66 00
	tris	7			; 67 00
; file registers of the other banks after .setdmm: the bank bits leave the word
	.setdmm	0x80
	bsf	0x85,0			; 05 14
	movwf	0xFF			; FF 00
	clrf	0x81			; 81 01
	.setdmm	0x180
	incf	0x18C,f			; 8C 0A
	btfss	0x1FF,7			; FF 1F
	.setdmm
	movwf	0x7F			; FF 00
