; Expected bytes: by hand from the DS80C390 supplement to the High-Speed Microcontroller User's Guide (24-bit contiguous mode instruction table), as in wide.asm.
; Address mode 2 after .cpu, which keeps the 16-bit address width: every address is a 16-bit
; one and its third byte is 0, also for values whose bit 15 is set.
	.cpu	"DS80C400"
	.area	CODE (ABS)
	.org	0x0000
	.amode	2,1		; 75 C7 AA 75 C7 55 75 9D 02
	ljmp	0x8000		; 02 00 80 00
	lcall	0xFFFF		; 12 00 FF FF
	ljmp	0x1234		; 02 00 12 34
	mov	dptr,#0xFFFF	; 90 00 FF FF
	mov	dptr,#0x7FFF	; 90 00 7F FF
	ajmp	0x8000		; 01 80 00
	acall	0xFFFF		; 11 FF FF
	ajmp	next		; 01 00 26
next:
