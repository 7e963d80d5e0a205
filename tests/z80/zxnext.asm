; Expected bytes: z80-unknown-coff-as -march=z80n (GNU as) listing of the same instructions.
	.zxn
	swapnib		; ED 23
	test 0x12		; ED 27 12
	bsla de,b		; ED 28
	bsra de,b		; ED 29
	bsrl de,b		; ED 2A
	bsrf de,b		; ED 2B
	brlc de,b		; ED 2C
	mul d,e		; ED 30
	add hl,a		; ED 31
	add de,a		; ED 32
	add bc,a		; ED 33
	add hl,0x1234		; ED 34 34 12
	add de,0x1234		; ED 35 34 12
	add bc,0x1234		; ED 36 34 12
	push 0x1234		; ED 8A 12 34
	outinb		; ED 90
	nextreg #0x12,#0x34		; ED 91 12 34
	nextreg #0x56,a		; ED 92 56
	pixeldn		; ED 93
	pixelad		; ED 94
	setae		; ED 95
	jp (c)		; ED 98
	ldix		; ED A4
	ldirx		; ED B4
	lddx		; ED AC
	lddrx		; ED BC
	ldpirx		; ED B7
	ld a,(ix+5)		; DD 7E 05
	ldir		; ED B0
	swap		; ED 23
	mirror a		; ED 24
	swapnib a		; ED 23
	push #0x1234		; ED 8A 12 34
	add hl,#0xFFFF		; ED 34 FF FF
	nextreg #0,#0xFF		; ED 91 00 FF
	nextreg #0xFF,a		; ED 92 FF
	test #0		; ED 27 00
	tst 0x12		; ED 27 12
	mlt de		; ED 30
; Copper words by hand from the ZX Next Copper description: WAIT 1hhhhhhv vvvvvvvv, MOVE 0rrrrrrr vvvvvvvv.
	cu.wait	#311,#55	; EF 37
	cu.wait	#0,#0	; 80 00
	cu.wait	#256,#1	; 83 00
	cu.move	#127,#255	; 7F FF
	cu.move	#0,#0	; 00 00
	cu.stop		; FF FF
	cu.nop		; 00 00
