; Prefixes: two before a row that refuses one of them (each checked with its own text, the
; first 'a' text shown); one across .area; two still pending at the end, which write nothing.
	.r3k
	.area	CODE
	altd
	ioi
	push	bc
	ioe
	altd
	jp	0
	ioe
	.area	DATA
	ld	a,(hl)
	.area	CODE
	nop
	altd
	ioi
done:
