; Expected words: palbart (PAL-8) assembling the equivalent line, in octal; the rows PAL-8
; lacks (skon srq gtf rtf sgt caf sta glt stl acl cam swp), .text, .ascii and the data words
; PAL-8 cannot write are worked by hand from the IM6100 data sheet. Each 12-bit word shows as
; its two bytes in the octal listing.
	.area	C (ABS)
	.org	0x200
here:

; Memory reference: page zero and current page, direct and indirect, every row.
	and	5	; 000 005
	and	i 0x7F	; 001 177
	and	here	; 000 200
	and	i here	; 001 200
	tad	5	; 002 005
	tad	i 0x7F	; 003 177
	tad	here	; 002 200
	tad	i here	; 003 200
	isz	5	; 004 005
	isz	i 0x7F	; 005 177
	isz	here	; 004 200
	isz	i here	; 005 200
	dca	5	; 006 005
	dca	i 0x7F	; 007 177
	dca	here	; 006 200
	dca	i here	; 007 200
	jms	5	; 010 005
	jms	i 0x7F	; 011 177
	jms	here	; 010 200
	jms	i here	; 011 200
	jmp	5	; 012 005
	jmp	i 0x7F	; 013 177
	jmp	here	; 012 200
	jmp	i here	; 013 200

; The marks: i and [...] for indirect, * for page zero; auto-index locations 8-15.
	tad	[5]	; 003 005
	tad	[*5]	; 003 005
	tad	*[5]	; 003 005
	tad	*5	; 002 005
	tad	i *5	; 003 005
	isz	i 10	; 005 012
	dca	i 8	; 007 010
	tad	[15]	; 003 017
	tad	here+1	; 002 201
	jmp	0x27F	; 012 377
	jmp	i 0x240	; 013 300

; iot: a device and a function, or a 9-bit operand.
	iot	3,4	; 014 034
	iot	0x3F,7	; 015 377
	iot	0,0	; 014 000
	iot	0x1FF	; 015 377
	iot	0o041	; 014 041

; Combinable operates: each name alone, then combinations of each group.
	cla	; 016 200
	cll	; 016 100
	cma	; 016 040
	cml	; 016 020
	iac	; 016 001
	rtr	; 016 012
	rar	; 016 010
	rtl	; 016 006
	ral	; 016 004
	bsw	; 016 002
	osr	; 017 004
	hlt	; 017 002
	spa	; 017 110
	sma	; 017 100
	sna	; 017 050
	sza	; 017 040
	snl	; 017 020
	mqa	; 017 101
	mql	; 017 021
	cla cll	; 016 300
	cla cma	; 016 240
	cll cml	; 016 120
	cla iac	; 016 201
	cla cll cma cml iac	; 016 361
	cll ral	; 016 104
	cml rtr	; 016 032
	rar ral	; 016 014
	cla sma	; 017 300
	sma sza	; 017 140
	spa sna	; 017 150
	sma sza snl	; 017 160
	spa sna	; 017 150
	sza snl	; 017 060
	cla osr	; 017 204
	sma hlt	; 017 102
	sna osr hlt	; 017 056
	cla mqa	; 017 301
	mqa mql	; 017 121
	cla mql	; 017 221

; Fixed words.
	skon	; 014 000
	ion	; 014 001
	iof	; 014 002
	srq	; 014 003
	gtf	; 014 004
	rtf	; 014 005
	sgt	; 014 006
	caf	; 014 007
	nop	; 016 000
	sta	; 016 240
	glt	; 016 204
	stl	; 016 120
	cia	; 016 041
	las	; 017 204
	skp	; 017 010
	acl	; 017 301
	cam	; 017 221
	swp	; 017 121

; Data words: 8-bit and 12-bit values, doubles (high word first).
	.word	0o7777	; 017 377
	.word	-1	; 017 377
	.word	0x123	; 001 043
	.dw	1,2	; 000 001 000 002
	.byte	0xFF	; 000 377
	.db	0x1FF	; 000 377
	.fcb	-1	; 000 377
	.dubl	0x123456	; 001 043 004 126
	.quad	-1	; 017 377 017 377
	.4byte	0x1000	; 000 001 000 000

; Strings: sixbit pairs (.textz as PAL-8 TEXT), one word per character.
	.textz	/AB/	; 000 102 000 000
	.textz	/ABC/	; 000 102 000 300
	.textz	/A?_ /	; 000 177 007 340 000 000
	.text	/AB/	; 000 102
	.text	/ABC/	; 000 102 000 300
	.text	/az/	; 000 132
	.text	/ /	; 010 000
	.ascii	/AB/	; 000 101 000 102
	.ascis	/AB/	; 000 101 000 302
	.asciz	/A/	; 000 101 000 000
	.ascis	//	; 000 200
	.str	"a\n"	; 000 141 000 012
