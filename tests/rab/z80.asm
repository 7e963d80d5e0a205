; Expected bytes: z80-unknown-coff-as -march=z80 (GNU as) listing of the same instructions: the rows Z80 mode has and Rabbit mode refuses or encodes otherwise.
	.z80
	in a,(0)		; DB 00
	in a,(0x12)		; DB 12
	in a,(255)		; DB FF
	in b,(c)		; ED 40
	in c,(c)		; ED 48
	in d,(c)		; ED 50
	in e,(c)		; ED 58
	in h,(c)		; ED 60
	in l,(c)		; ED 68
	in a,(c)		; ED 78
	out (0),a		; D3 00
	out (0x34),a		; D3 34
	out (255),a		; D3 FF
	out (c),b		; ED 41
	out (c),c		; ED 49
	out (c),d		; ED 51
	out (c),e		; ED 59
	out (c),h		; ED 61
	out (c),l		; ED 69
	out (c),a		; ED 79
	im 0		; ED 46
	im 1		; ED 56
	im 2		; ED 5E
	halt		; 76
	di		; F3
	ei		; FB
	daa		; 27
	cpd		; ED A9
	cpdr		; ED B9
	cpi		; ED A1
	cpir		; ED B1
	ind		; ED AA
	indr		; ED BA
	ini		; ED A2
	inir		; ED B2
	otdr		; ED BB
	otir		; ED B3
	outd		; ED AB
	outi		; ED A3
	retn		; ED 45
	rld		; ED 6F
	rrd		; ED 67
	call nz,0x1234		; C4 34 12
	call z,0x1234		; CC 34 12
	call nc,0x1234		; D4 34 12
	call c,0x1234		; DC 34 12
	call po,0x1234		; E4 34 12
	call pe,0x1234		; EC 34 12
	call p,0x1234		; F4 34 12
	call m,0x1234		; FC 34 12
	ex (sp),hl		; E3
	ex (sp),ix		; DD E3
	ex (sp),iy		; FD E3
	rst 0x00		; C7
	rst 0x08		; CF
	rst 0x10		; D7
	rst 0x18		; DF
	rst 0x20		; E7
	rst 0x28		; EF
	rst 0x30		; F7
	rst 0x38		; FF
	ld a,i		; ED 57
	ld a,r		; ED 5F
	ld i,a		; ED 47
	ld r,a		; ED 4F
; Opcodes that the Rabbit took over keep their Z80 meaning in Z80 mode.
	ld	hl,(0x1234)		; 2A 34 12
	ex	de,hl		; EB
	jp	(hl)		; E9
	call	0x1234		; CD 34 12
