; Data and labels before the core directive: the width and the word units are those of every
; pass start, so every pass gives the same addresses (no 'p') and the same words.
	.db	1,2		; 01 02
lab1:	.dw	lab2		; 02 00
	.pic	"P17C44"
	.pic16bit
lab2:	goto	lab1		; 01 C0
	call	lab3		; 05 E0
	.db	3		; 03 00
lab3:	nop			; 00 00
	movlw	lab2		; 02 B0
	.dw	lab3		; 05 00
