; Relocatable eZ8 operands in the object file: the ER pair with one side relocatable, 12-bit
; addresses through slots 5 and 7, the even register byte (slot 4), the pair byte of @.rr
; (slot 2), the bit value (slot 1) and bit number (slot 3), with and without the lnk bit.
	.globl	ext
	.area	CODE
	ldx	0x123,reg
	ldx	reg,0x456
	addx	reg,#5
	pushx	reg
	ldx	r3,reg
	ldx	reg,r3
	ldwx	r1,reg
	incw	reg
	ld	r1,reg
	bit	ext,3,r1
	bset	ext,r2
	btj	1,ext,r1,.
	ldx	@0x20,@.rr reg
	.dsabl	(lnk)
	ld	r1,reg
	incw	reg
	ldx	reg,r3
	.enabl	(lnk)
	ld	reg+1,r1
	.area	REGS
	.ds	0x10
reg:	.ds	2
