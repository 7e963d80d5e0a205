; Expected words: gpasm 1.4.0 (-p 16c57, the 12-bit core) through /work/shared/oracle; the
; listing shows the low byte first. Lines in our own operand syntax ('*', '#', '<#', '>#',
; w/f keywords in capitals, bank addresses after .setdmm) were given to gpasm in its syntax.
; Every 12-bit row in every operand form, f and b at their limits, literals at 0/max/max+1/-1.
; Disassembled again with gpdasm :12c508 through disasm.sh: every word decodes as written.
	.pic	"P16C57"
	.pic12bit
; f,d: f 0 and 31 (bank 0), d as w, f, 0 and 1
	addwf	0,w			; C0 01
	addwf	0x1F,f			; FF 01
	addwf	7,0			; C7 01
	addwf	0x10,1			; F0 01
	andwf	0,w			; 40 01
	andwf	0x1F,f			; 7F 01
	andwf	7,0			; 47 01
	andwf	0x10,1			; 70 01
	comf	0,w			; 40 02
	comf	0x1F,f			; 7F 02
	comf	7,0			; 47 02
	comf	0x10,1			; 70 02
	decf	0,w			; C0 00
	decf	0x1F,f			; FF 00
	decf	7,0			; C7 00
	decf	0x10,1			; F0 00
	decfsz	0,w			; C0 02
	decfsz	0x1F,f			; FF 02
	decfsz	7,0			; C7 02
	decfsz	0x10,1			; F0 02
	incf	0,w			; 80 02
	incf	0x1F,f			; BF 02
	incf	7,0			; 87 02
	incf	0x10,1			; B0 02
	incfsz	0,w			; C0 03
	incfsz	0x1F,f			; FF 03
	incfsz	7,0			; C7 03
	incfsz	0x10,1			; F0 03
	iorwf	0,w			; 00 01
	iorwf	0x1F,f			; 3F 01
	iorwf	7,0			; 07 01
	iorwf	0x10,1			; 30 01
	movf	0,w			; 00 02
	movf	0x1F,f			; 3F 02
	movf	7,0			; 07 02
	movf	0x10,1			; 30 02
	rlf	0,w			; 40 03
	rlf	0x1F,f			; 7F 03
	rlf	7,0			; 47 03
	rlf	0x10,1			; 70 03
	rrf	0,w			; 00 03
	rrf	0x1F,f			; 3F 03
	rrf	7,0			; 07 03
	rrf	0x10,1			; 30 03
	subwf	0,w			; 80 00
	subwf	0x1F,f			; BF 00
	subwf	7,0			; 87 00
	subwf	0x10,1			; B0 00
	swapf	0,w			; 80 03
	swapf	0x1F,f			; BF 03
	swapf	7,0			; 87 03
	swapf	0x10,1			; B0 03
	xorwf	0,w			; 80 01
	xorwf	0x1F,f			; BF 01
	xorwf	7,0			; 87 01
	xorwf	0x10,1			; B0 01
; f as a direct address '*', d as an immediate
	addwf	*0x0A,w			; CA 01
	xorwf	0x0B,#1			; AB 01
	iorwf	0x0C,W			; 0C 01
	subwf	0x0D,F			; AD 00
; f: clrf and movwf
	clrf	0			; 60 00
	clrf	0x1F			; 7F 00
	clrf	*0x15			; 75 00
	movwf	0			; 20 00
	movwf	0x1F			; 3F 00
	movwf	*0x15			; 35 00
; f,b: b 0 to 7
	bcf	0,0			; 00 04
	bcf	0x1F,7			; FF 04
	bcf	0x06,#3			; 66 04
	bsf	0,0			; 00 05
	bsf	0x1F,7			; FF 05
	bsf	0x06,#3			; 66 05
	btfsc	0,0			; 00 06
	btfsc	0x1F,7			; FF 06
	btfsc	0x06,#3			; 66 06
	btfss	0,0			; 00 07
	btfss	0x1F,7			; FF 07
	btfss	0x06,#3			; 66 07
; k: 8-bit literals at 0, 255, 256 (masked to 0), -1 (255), '#', '<#' and '>#'
	andlw	0			; 00 0E
	andlw	255			; FF 0E
	andlw	256			; 00 0E
	andlw	-1			; FF 0E
	iorlw	0			; 00 0D
	iorlw	255			; FF 0D
	iorlw	256			; 00 0D
	iorlw	-1			; FF 0D
	movlw	0			; 00 0C
	movlw	255			; FF 0C
	movlw	256			; 00 0C
	movlw	-1			; FF 0C
	retlw	0			; 00 08
	retlw	255			; FF 08
	retlw	256			; 00 08
	retlw	-1			; FF 08
	xorlw	0			; 00 0F
	xorlw	255			; FF 0F
	xorlw	256			; 00 0F
	xorlw	-1			; FF 0F
	movlw	#0x5A			; 5A 0C
	movlw	<#0x1234		; 34 0C
	movlw	>#0x1234		; 12 0C
	movlw	< #0x1234		; 34 0C
	retlw	'A			; 41 08
; call: 8 bits of the page; goto: 9 bits; the page bits above come from STATUS
	call	0			; 00 09
	call	0xFF			; FF 09
	call	0x2FF			; FF 09
	call	0x6FF			; FF 09
	goto	0			; 00 0A
	goto	0x1FF			; FF 0B
	goto	0x200			; 00 0A
	goto	0x7FF			; FF 0B
; no operands; tris 5 to 7
	clrw				; 40 00
	clrwdt				; 04 00
	nop				; 00 00
	option				; 02 00
	sleep				; 03 00
	tris	5			; 05 00
	tris	6			; 06 00
	tris	7			; 07 00
	tris	#6			; 06 00
; file registers of the other banks after .setdmm: the bank bits leave the word
	.setdmm	0x20
	movwf	0x20			; 20 00
	bsf	0x3F,7			; FF 05
	addwf	0x30,f			; F0 01
	.setdmm	0x60
	clrf	0x7F			; 7F 00
	movf	0x68,w			; 08 02
	.setdmm
	clrf	0x1F			; 7F 00
