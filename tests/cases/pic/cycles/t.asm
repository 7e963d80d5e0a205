	.pic	"P16C57"
	.pic12bit
; 12-bit: by bits 8-11 (n); n = 2, 3 by bits 6 and 7
	nop			; 1	n = 0
	movwf	5		; 1
	clrf	5		; 1
	subwf	5,w		; 1
	decf	5,w		; 1
	addwf	5,w		; 1	n = 1
	movf	5,w		; 1	n = 2
	comf	5,w		; 1
	incf	5,w		; 1
	decfsz	5,w		; 2
	rrf	5,w		; 1	n = 3
	rlf	5,w		; 1
	swapf	5,w		; 1
	incfsz	5,w		; 2
	bcf	5,0		; 1	n = 4
	bsf	5,7		; 1	n = 5
	btfsc	5,0		; 2	n = 6
	btfss	5,7		; 2	n = 7
	retlw	0		; 2	n = 8
	call	0		; 2	n = 9
	goto	0		; 2	n = 10
	goto	0x100		; 2	n = 11
	movlw	0		; 1	n = 12
	iorlw	0		; 1	n = 13
	andlw	0		; 1	n = 14
	xorlw	0		; 1	n = 15
	tris	6		; 1
	movlb	1		; none	refused
	.setdmm	0		; none	directive
	.pic14bit
; 14-bit: by bits 10-13 (n); n = 2, 3 by bits 8 and 9; return and retfie 2
	nop			; 1
	return			; 2
	retfie			; 2
	clrwdt			; 1
	movwf	5		; 1
	clrw			; 1
	clrf	5		; 1
	subwf	5,w		; 1
	addwf	5,f		; 1
	movf	5,w		; 1	n = 2
	comf	5,w		; 1
	incf	0x7F,f		; 1
	decfsz	5,w		; 2
	rrf	5,w		; 1	n = 3
	rlf	5,w		; 1
	swapf	5,w		; 1
	incfsz	0x7F,f		; 2
	bcf	5,0		; 1	n = 4
	bsf	5,7		; 1	n = 5
	btfsc	5,0		; 2	n = 6
	btfss	5,7		; 2	n = 7
	call	0		; 2	n = 8
	call	0x7FF		; 2	n = 9
	goto	0		; 2	n = 10
	goto	0x7FF		; 2	n = 11
	movlw	0		; 1	n = 12
	retlw	0		; 2	n = 13
	iorlw	0		; 1	n = 14
	andlw	0		; 1
	xorlw	0		; 1
	sublw	0		; 1	n = 15
	addlw	0		; 1
	.pic	"P17C44"
	.pic16bit
; 16-bit: by the high byte, the page of high byte 0 by the low byte
	nop			; 1
	return			; 2
	sleep			; 1
	clrwdt			; 1
	retfie			; 2
	movwf	5		; 1
	subwfb	5,w		; 1
	decfsz	5,w		; 2
	incfsz	5,w		; 2
	infsnz	5,w		; 2
	dcfsnz	5,f		; 2
	clrf	5,w		; 1
	daw	5,f		; 1
	cpfslt	5		; 2
	cpfseq	5		; 2
	cpfsgt	5		; 2
	tstfsz	5		; 2
	mulwf	5		; 1
	btg	5,7		; 1
	movpf	31,5		; 1
	movfp	5,31		; 1
	bsf	5,7		; 1
	bcf	5,7		; 1
	btfss	5,7		; 2
	btfsc	5,7		; 2
	tlrd	1,5		; 1
	tlwt	1,5		; 1
	tablrd	1,1,5		; 3
	tablwt	1,1,5		; 2
	movlw	0		; 1
	xorlw	0		; 1
	andlw	0		; 1
	retlw	0		; 2
	lcall	0		; 2
	movlb	0		; 1
	movlr	0		; 1
	mullw	0		; 1
	goto	0x1FFF		; 2
	call	0x1FFF		; 2
; words without a count, made by .picfix: high bytes 0x35, 0xB9, 0xBD and page entry 0x01
	.picfix	"P17C44","nop",0x3500
	nop			; none
	.picfix	"P17C44","nop",0xB900
	nop			; none
	.picfix	"P17C44","nop",0xBFFF
	nop			; none
	.picfix	"P17C44","nop",0x0001
	nop			; none
	.picfix	"P17C44","nop",0x0006
	nop			; none
