; Relocatable operands of the AT89LP forms: the /DPTR word, the CJNE A,@Ri branch to an
; external, the acall address of an external merged through slot 1; the register-bank
; addresses stay absolute. Records worked out by hand.
	.lp3240
	.globl	ext
	.area	CODE
start:	nop
	mov	/dptr,#start
	cjne	a,@r0,ext
	acall	ext
	.regbnk	2
	mov	r1,r2
	push	r3
	mov	a,#start
