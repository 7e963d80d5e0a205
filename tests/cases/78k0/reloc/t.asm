; Relocatable callt and callf targets through their merge slots (2 and 3), a relocatable bit number
; (slot 1), an sfr operand in the .setdp area (paged) and its symbols named by .dpgbl.
	.globl	ext, bit
	.area	CODE
	callt	[ext]
	callf	ext
	callt	[tab]
	callf	sub
	set1	0xFE20.bit
	.area	REGS
	.setdp
	.dpgbl	port
	.area	CODE
	mov	a,reg
	mov	port,a
	mov	a,sub
	.area	TBL
tab:	.ds	2
	.area	FAR
sub:	nop
	.area	REGS
reg:	.ds	1
