; Expected bytes: the COP400 family user's guide's instruction tables (the COP440/444 rows),
; worked by hand; jmp and jsr to 0 and 0x155 cross-checked with mame's COP420 disassembler
; (disasm.sh qvcop4), the 2K forms and the COP440/444 rows by hand only (no tool decodes them).
; No variant selected (400): the rows the COP420 lacks (cop420.asm has the others in every
; form), jmp and jsr in the 2K ROM class, then the .rom_* rows, .xad and .setpg.
	.area	C (ABS)
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	jmp	0	; 60 00
	jmp	0x7FF	; 67 FF
	jmp	0x155	; 61 55
	jsr	0	; 68 00
	jsr	0x7FF	; 6F FF
	jsr	0x155	; 69 55
; The ROM class rows, .xad and .setpg.
	.rom_256
	jmp	0xFF	; 60 FF
	.rom_512
	jmp	0x1FF	; 61 FF
	.rom_1k
	jsr	0x3FF	; 6B FF
	.rom_2k
	jsr	0x7FF	; 6F FF
	.xad	1
	xad	3,15	; 23 BF
	.xad	0
	xad	0,0	; 23 80
	.setpg
	.setpg	0x80,C
	jp23	0x81	; 81
