; The long-form table holds 8192 operands: the 8193rd and every later one whose size formlong
; decides take the long form. Operands of a fixed size take no bit: the .w, '*' and addw lines
; before the block leave all 8192 bits to the plain operands.
	.area	CODE (ABS)
	.org	0
	ld	a,(0x10,x).w
	ld	a,*0x10
	addw	x,0x10
	.rept	8192
	ld	a,0x10
	.endm
	ld	a,0x10
	ld	a,(0x10,x)
	mov	0x10,0x20
