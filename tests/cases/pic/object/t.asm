	.pic	"P16F877"
	.pic14bit
	.area	_DATA
var:	.ds	2
	.area	_CODE
	.globl	ext
start:	movwf	var		; relocatable f: paged, slot 5
	bsf	var+1,3		; paged, slot 5, bit 3
	movwf	0x20		; absolute f: merged, no relocation
	movlw	start		; literal: slot 6
	call	ext		; external: slot 8
	goto	start		; slot 8
	.pic16bit
	lcall	0x1234		; absolute lcall: paged, slot 6
	clrf	var,f		; slot 6, paged
	goto	start+0x1000	; slot 10
