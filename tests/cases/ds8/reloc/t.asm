; Relocatable operands in address mode 2 at width 3: the 19-bit ajmp/acall address merged through
; slot 2, the 3-byte ljmp/lcall and mov dptr values, an external symbol, an absolute target.
	.DS80C390
	.amode	2
	.globl	ext
	.area	CODE
start:	nop
	ajmp	start
	acall	ext
	ljmp	start
	lcall	ext
	mov	dptr,#start
	acall	0x012345
