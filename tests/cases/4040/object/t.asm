; Relocatable fields go to the linker through the merge slots, each with its base opcode: the
; jcn condition and a register (slot 2, the low four bits, checked at 15), a register pair
; (slot 1, into bits 1-3), a 12-bit address (slot 3, high byte first), a 4-bit value of ldm
; and bbl (slot 2, unchecked); an in-page target goes out with the page-relative mode 34
; (B4 for an external symbol), a data byte plain.
	.globl	ad, cd, nb, pr, rg
	.area	C
	jcn	cd,lbl
	fim	pr,#1
	src	pr
	jun	ad
	jms	ad+1
	inc	rg
	isz	rg,lbl
	ldm	nb
	bbl	nb
lbl:	jtz	ad
	fim	rp0,nb
