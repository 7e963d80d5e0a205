; Relocatable operands: merged ajmp address, page-0 direct, plain byte and word, branches.
	.area	CODE
start:	nop
	ajmp	start
	mov	a,*start
	mov	a,start
	mov	a,#start
	ljmp	start
	sjmp	start
	sjmp	0x0010
	ajmp	0x0123
