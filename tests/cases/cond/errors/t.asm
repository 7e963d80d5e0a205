; conditional errors
lab:
	.else
	.endif
	.iff
	.ift
	.iftf
	.iiff	.byte 1
	.ifdef	1abc
	.ifgt
	.if	( 1
	.ifgt	lab
	.endif
	.if	1
	.if	0
	.byte	2
