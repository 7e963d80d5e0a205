; Relocatable and external operands in the object file: 16-bit addresses and immediates, an
; immediate byte, 8-bit absolute addresses (paged) in the .setdp area, a vector of @@, a branch
; to another area and one within the area (no relocation).
	.globl	ext
	.area	D
dv:	.byte	0
	.area	C
	.setdp	0xff00,D
	.dpgbl	pg
st:	mov.b	@dv,r0l
	mov.b	r0l,*dv
	mov.w	#st,r1
	mov.b	#ext,r2l
	jsr	ext
	jmp	@@ext
	bra	far
	btst	#1,*dv
	bsr	st
	.area	E
far:	rts
