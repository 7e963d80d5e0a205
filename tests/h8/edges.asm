; Expected bytes: h8300-hms-as (GNU as 2.16.1, -Ttext=0x1000, objcopy to binary) on the same
; instructions in its own syntax (@aa:8 / @aa:16 for the form this assembler must choose).
; The short/long choice at the page edge 0xFEFF/0xFF00, by constants and by symbols defined
; before and after their use; branches at both ends of their range. GNU as refuses odd targets
; and .+128: the branches to .+129 and .+127 are by hand from the manual's rule (displacement =
; target - end of the instruction).
	.area	C (ABS)
	.org	0x1000
lo	=	0xfeff
hi	=	0xff00
	mov.b	@0xfeff,r0l	; 6A 08 FE FF
	mov.b	@0xff00,r0l	; 28 00
	mov.b	r1h,@0xfeff	; 6A 81 FE FF
	mov.b	r1h,@0xff00	; 31 00
	mov.b	@0xffff,r2l	; 2A FF
	mov.b	r2l,@0xffff	; 3A FF
	mov.b	@0,r3h	; 6A 03 00 00
	mov.b	@-256,r3h	; 23 00
	mov.b	@-257,r3h	; 6A 03 FE FF
	mov.b	r4l,@-1	; 3C FF
	mov.b	@lo,r5h	; 6A 05 FE FF
	mov.b	r5h,@hi	; 35 00
	mov.b	@flo,r6l	; 6A 0E FE FF
	mov.b	r6l,@fhi	; 3E 00
	mov.b	fhi+0xff,r7h	; 27 FF
	mov.b	fhi-1,r7h	; 6A 07 FE FF
	mov.w	@hi,r0	; 6B 00 FF 00
	mov.w	r0,@fhi	; 6B 80 FF 00
	bset	#0,@hi	; 7F 00 70 00
	btst	#7,@0xffff	; 7E FF 73 70
	bra	.+129	; 40 7F
	bra	.+126	; 40 7C
	bra	.-126	; 40 80
	bsr	.+129	; 55 7F
	bsr	.+126	; 55 7C
	beq	.-126	; 47 80
	bne	.+0	; 46 FE
	bcs	.+127	; 45 7D
	bcs	.+126	; 45 7C
	mov.b	#255,r0l	; F8 FF
	mov.b	#-128,r0l	; F8 80
	mov.b	#0xff80,r0l	; F8 80
	mov.b	#0xffff,r0l	; F8 FF
	mov.w	#0xffff,r1	; 79 01 FF FF
flo	=	0xfeff
fhi	=	0xff00
