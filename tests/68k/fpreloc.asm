; Expected bytes: by hand from the MC68881/68882 user's manual; relocatable fields are listed with their value in the area (an external counts as 0, a pc-relative one with the distance to the field's end added).
	.area	CODE (REL)
	.globl	ext
	fbeq	ext			; F2 C1 00 00 00 04
	fbeq.w	ext			; F2 81 00 02
	fbne.l	ext			; F2 CE 00 00 00 04
	fdbeq	d0,ext			; F2 48 00 01 00 02
	ftrapeq	#ext			; F2 7B 00 01 00 00 00 00
	ftrapne.w	#ext		; F2 7A 00 0E 00 00
	fadd.l	#ext,fp0		; F2 3C 40 22 00 00 00 00
	fmove.l	ext,fp1			; F2 39 40 80 00 00 00 00
