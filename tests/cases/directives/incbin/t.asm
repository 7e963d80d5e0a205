; .incbin: offsets, counts, errors, the directory of the file being read
	.incbin	"d.bin"
	.incbin	"d.bin", 3
	.incbin	"d.bin",,2
	.incbin	"d.bin", 1, 3
	.incbin	"d.bin", 4, -1
	.incbin	"d.bin", 0, 0
	.incbin	"d.bin", 5
	.incbin	"empty.bin"
	.incbin	"none.bin"
	.incbin	"d.bin", 0x8000
	.incbin	/d.bin/, 1, 1
	.include	"sub/inc.asm"
; back in t.asm, whose directory has no s.bin
	.incbin	"s.bin"
	.incbin	"d.bin" .byte 9
	.incbin	"d.bin" 1
