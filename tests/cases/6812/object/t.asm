; Where relocation matters: paged direct bytes, relocatable and external offsets in 16 bits,
; PC-relative targets in other areas (the loop primitives through merge slot 1), call's page.
	.globl	ext
	.area	DP
dv:	.blkb	2
	.area	CODE
	.setdp	0, DP
	ldaa	dv		; 96 00: a label of the .setdp area, paged
	ldaa	*0x56		; 96 56: forced direct
	ldaa	dv,x		; A6 E2 00 00: a relocatable offset takes 16 bits
	ldaa	ext,y		; A6 EA 00 00: an external offset too
	ldaa	[ext,sp]	; A6 F3 00 00
	jsr	ext		; 16 00 00
	call	ext,ext		; 4A 00 00 00: the page byte to the linker too
	movw	#dv,ext		; 18 03 00 00 00 00
	bra	ext		; 20 00: PC-relative for the linker
	lbeq	0x2000		; 18 27 20 00: through .__.ABS.
	dbne	x,ext		; 04 25 00: the displacement merged into the post byte
	ibeq	a,dv		; 04 80 00: another area
	brset	0x1234,#1,ext	; 1E 12 34 01 00
	.dpgbl	gv
	ldaa	gv		; 96 00: a .dpgbl symbol, on the direct page
here:	dbeq	b,here		; 04 11 FD: the current area: no relocation
