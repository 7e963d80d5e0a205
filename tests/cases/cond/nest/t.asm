; ten nested levels, an eleventh, and the .endif that then closes the enclosing level
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	1
	.if	0
	.byte	1
	.endif
	.byte	2
	.endif
	.endif
	.endif
	.endif
	.endif
	.endif
	.endif
	.endif
	.endif
	.endif
	.if	0
	.if	1
	.byte	3
	.endif
	.byte	4
	.endif
	.byte	5
