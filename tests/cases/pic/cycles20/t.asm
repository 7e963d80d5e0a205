	.pic20bit
	.pic	"P18F452"
; by the high byte of the first word; the high byte 0 looks at the low byte
	nop		; 1	0000: page 00
	sleep		; 1	page 03
	clrwdt		; 1	page 04
	push		; 1	page 05
	pop		; 1	page 06
	daw		; 1	page 07
	tblrd	*	; 2	page 08-0B
	tblrd	+*	; 2
	tblwt	*	; 2	page 0C-0F
	tblwt	+*	; 2
	retfie		; 2	page 10-11
	retfie	1	; 2
	return		; 2	page 12-13
	return	1	; 2
	callw		; 2	page 14
	movlb	5	; 1	01
	mulwf	5	; 1	02-03
	mulwf	0x105	; 1
	decf	5,w	; 1	04-07
	decf	0x105,f	; 1
	sublw	0	; 1	08
	iorlw	0	; 1	09
	xorlw	0	; 1	0A
	andlw	0	; 1	0B
	retlw	0	; 2	0C
	mullw	0	; 1	0D
	movlw	0	; 1	0E
	addlw	0	; 1	0F
	iorwf	5,w	; 1	10-13
	andwf	5,w	; 1	14-17
	xorwf	5,w	; 1	18-1B
	comf	5,w	; 1	1C-1F
	addwfc	5,w	; 1	20-23
	addwf	5,w	; 1	24-27
	incf	5,w	; 1	28-2B
	decfsz	5,w	; 3	2C-2F
	decfsz	0x105,f	; 3
	rrcf	5,w	; 1	30-33
	rlcf	5,w	; 1	34-37
	swapf	0x105,f	; 1	38-3B
	incfsz	5,w	; 3	3C-3F
	incfsz	0x105,f	; 3
	rrncf	5,w	; 1	40-43
	rlncf	0x105,f	; 1	44-47
	infsnz	5,w	; 3	48-4B
	dcfsnz	0x105,f	; 3	4C-4F
	movf	5,w	; 1	50-53
	subfwb	5,w	; 1	54-57
	subwfb	5,w	; 1	58-5B
	subwf	0x105,f	; 1	5C-5F
	cpfslt	5	; 3	60-61
	cpfseq	0x105	; 3	62-63
	cpfsgt	5	; 3	64-65
	tstfsz	0x105	; 3	66-67
	setf	5	; 1	68-69
	clrf	0x105	; 1	6A-6B
	negf	5	; 1	6C-6D
	movwf	0x105	; 1	6E-6F
	btg	5,0	; 1	70-7F
	btg	0x105,7	; 1
	bsf	5,0	; 1	80-8F
	bsf	0x105,7	; 1
	bcf	5,0	; 1	90-9F
	bcf	0x105,7	; 1
	btfss	5,0	; 3	A0-AF
	btfss	0x105,7	; 3
	btfsc	5,0	; 3	B0-BF
	btfsc	0x105,7	; 3
	movff	1,2	; 2	C0-CF
	movff	0xFFF,0xFFF	; 2
	bra	.	; 2	D0-D7
	bra	.-2	; 2
	rcall	.	; 2	D8-DF
	rcall	.-2	; 2
	bz	.	; 2	E0
	bnz	.	; 2	E1
	bc	.	; 2	E2
	bnc	.	; 2	E3
	bov	.	; 2	E4
	bnov	.	; 2	E5
	bn	.	; 2	E6
	bnn	.	; 2	E7
	addfsr	0,1	; 1	E8
	subfsr	2,63	; 1	E9
	addulnk	5	; 2	E8: counted 2 by the rule of addulnk
	subulnk	5	; 2	E9: counted 2 by the rule of subulnk
	pushl	5	; 1	EA
	movsf	1,2	; 2	EB
	movss	1,2	; 2
	call	0	; 2	EC
	call	0,1	; 2	ED
	lfsr	2,#0x123	; 2	EE
	goto	0	; 2	EF
; words made by .picfix: the high bytes F0-FF count 1; page entries 01, 02, 15-FE none, FF 1
	.picfix	"P18F452","nop",0xF000
	nop			; 1
	.picfix	"P18F452","nop",0xFFFF
	nop			; 1
	.picfix	"P18F452","nop",0x0001
	nop			; none
	.picfix	"P18F452","nop",0x0002
	nop			; none
	.picfix	"P18F452","nop",0x0015
	nop			; none
	.picfix	"P18F452","nop",0x00FE
	nop			; none
	.picfix	"P18F452","nop",0x00FF
	nop			; 1
	.pic20bit
; no count: directives, a label alone, data, a refused row, .setdmm
lab:
	.db	1,2		; none
	.picgoto	0		; none
	.setdmm	0x100		; none
	clrw			; none	refused (not a 20-bit row)
; a line whose listing buffer holds only the first byte of the word (380 bytes a line): no
; count, the high byte that indexes the table was not captured; in _DATA, not a code area
	.area	_DATA
	.dl	0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0	.db 0,0,0	nop	; none
	.area	_CODE
	nop			; 1
