; Text after the comment sign never changes the operand: the bracket scan stops at it
	lda	(0x10),y ; [x]
	lda	(0x10,x) ; [y]
	lda	(0x10)+1 ; ,x)
	.r65c02
	lda	(0x10) ; [x],y
	jmp	(0x1234) ; ,x)
