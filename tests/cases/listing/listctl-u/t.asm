; listing control
	.opcode	0x22
	.nlist	(bin)
	.opcode	0x22		; no code bytes
	.nlist	(loc, cyc)
	.opcode	0x22		; source and line number only
	.byte	undef		; an error brings every field back
	.list	(loc, bin, cyc)
	.nlist	(lin)
	.opcode	0x33
	.nlist	(src)
	.opcode	0x44
	.list
	.nlist
	.opcode	0x55		; not listed
	.byte	undef		; not listed either
	.list	(!, err, loc, bin)
	.opcode	0x66
a = 1
lab:
	.byte	undef
	.list
	.macro	m
	.byte	1,2,3,4,5,6,7
	x = 2
	.blkb	1
	.endm
	m
	.list	(me)
	m
	.nlist	(me)
	.list	(meb)
	m
	.nlist	(meb)
	.list	(mel)
	m
	.nlist	(md)
	.macro	n
	.byte	8
	.endm
	n
	.end
