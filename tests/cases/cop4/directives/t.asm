; .cop selects a member by its whole name in table order, any case, and sets .__.CPU. to its
; row number (1-34); without a name it restores the defaults (400, nothing refused, 2K, 0).
; Every pass starts from the defaults, so code before the first .cop is assembled for them.
; The ROM class bounds jmp: 2K 7FF, 1K 3FF, 512 1FF, 256 FF. Worked out from the variant table.
	.area	C (ABS)
	.byte	.__.CPU.	; 00
	jmp	0x7FF	; 67 FF
	lid	; 33 19
	.cop	410
	.byte	.__.CPU.	; 04
	jmp	0x7FF	; 61 FF
	.cop	410l
	.byte	.__.CPU.	; 05
	.cop	410C	; a comment
	.byte	.__.CPU.	; 06
	halt	; 33 38
	.cop	413CH
	.byte	.__.CPU.	; 0C
	.cop	420
	.byte	.__.CPU.	; 0D
	jmp	0x7FF	; 63 FF
	.cop	445L
	.byte	.__.CPU.	; 22
	.cop	2440
	.byte	.__.CPU.	; 1C
	.rom_256
	jmp	0x7FF	; 60 FF
	.rom_512
	jmp	0x7FF	; 61 FF
	.rom_1k
	jmp	0x7FF	; 63 FF
	.rom_2k
	jmp	0x7FF	; 67 FF
	.cop	402
	.byte	.__.CPU.	; 01
	.cop
	.byte	.__.CPU.	; 00
	jmp	0x7FF	; 67 FF
	lid	; 33 19
	.cop	410
	.cop	410	nop	; 44
	.byte	.__.CPU.	; 04
