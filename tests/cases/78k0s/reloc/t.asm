; Relocatable callt targets through merge slot 1, a relocatable bit number (slot 3), sfr operands
; in the .setdp area (paged) and its symbols named by .dpgbl, a relocatable 16-bit address.
	.globl	ext, bit
	.area	CODE
	callt	[ext]
	callt	[tab]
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
