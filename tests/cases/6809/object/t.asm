; Where relocation matters: direct addresses always to the linker relative to the direct page,
; relocatable and external offsets in 16 bits, PC-relative targets in other areas.
	.globl	ext
	.area	DP
dv:	.blkb	2
	.area	CODE
	.setdp	0x1200, DP
	lda	0x1234		; 96 34: the .setdp page, to the linker paged
	lda	0x1334		; B6 13 34: another page
	lda	dv		; 96 00: a label of the .setdp area
	lda	*0x56		; 96 56: forced direct
	lda	[dv]		; A6 9F: brackets are always the 16-bit address
	lda	dv,x		; A6 89: a relocatable offset takes 16 bits
	lda	ext,y		; A6 A9: an external offset too
	leax	dv,pcr		; 30 8D: another area, PC-relative for the linker
	leax	ext,pcr		; 30 8D: external
	leax	0x1234,pcr	; 30 8D: absolute, through .__.ABS.
	lbsr	ext		; 17
	lbeq	0x2000		; 10 27: through .__.ABS.
	bra	ext		; 20
	.dpgbl	gv
	lda	gv		; 96 00: a .dpgbl symbol, on the direct page
here:	leay	here,pcr	; 31 8C FD: the current area: no relocation
