; Expected bytes: by hand from the MCS-48 user's manual opcode table, each line cross-checked with d48 and mame (i8048); the included files say the same.
; The 8048 (the processor at the start): every row in every operand form.
	.area	CODE (ABS)
	.include	"all.inc"
	.include	"p4841.inc"
	.include	"pno22.inc"
; The forms that only the 8048 has: anl orl BUS,#; movx; ins; outl BUS; ent0; sel mb; jni
	.org	0x0780
	anl	bus,#0x7F	; 98 7F
	orl	bus,#0x80	; 88 80
	movx	a,@r0		; 80
	movx	a,@r1		; 81
	movx	@r0,a		; 90
	movx	@r1,a		; 91
	movx	@r0		; 80
	movx	@r1		; 81
	ins	a,bus		; 08
	ins	bus		; 08
	outl	bus,a		; 02
	outl	bus		; 02
	ent0	clk		; 75
	sel	mb0		; E5
	sel	mb1		; F5
	sel	0xF0+5		; F5
	jni	0x7FF		; 86 FF
