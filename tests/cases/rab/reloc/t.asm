; Relocatable operands: addresses and pages of lcall/ljp, an external (sp+n) offset and
; displacement, a byte immediate, a branch to an external target, an address in another area.
	.r3k
	.globl	ext, far
	.area	CODE
start:	ld	hl,#start
	lcall	ext,far
	ljp	1,start
	ld	hl,(sp+ext)
	ld	a,(ix+ext)
	ld	a,#ext
	jr	ext
	call	data
	.area	DATA
data:	.dw	start
