; Relocatable fields go to the linker through the merge slots: RAM register (slot 1), digit
; (slot 2), page address (slots 3, 4), ROM address by the ROM class (slots 5-8); jp23 is
; wrapped in direct-page records of mask 7F and 3F; .setpg writes the page and its area, a
; relocatable page with its relocation entry. A jmp one past the 512-byte ROM of the COP410
; goes out unchanged: the linker checks it against the range of slot 6.
	.globl	x, y
	.area	D
	.area	C
	ld	x
	aisc	x
	lei	y
	ldd	x,2
	ldd	1,y
	lbi	x,9
	lbi	x,2
	lbi	1,y
	.rom_256
	jmp	x
	.rom_512
	jmp	x
	.rom_1k
	jsr	x
	.rom_2k
	jsr	x
	.cop	410
	jmp	0x12
	jp	x
	jsrp	x
	.setpg	0x80,D
	jp23	y
	.area	D
pg:	.blkb	1
	.area	C
	.setpg	pg+0x7F
	.cop	410
	jmp	0x200
	jsr	0x1FF
