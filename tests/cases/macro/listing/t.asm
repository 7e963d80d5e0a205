; listing of expansion lines: me, meb, mel; md for definition lines
	.macro	m	v
lab'v:	.byte	v
	.blkb	1
	.nval	x'v, v
	.endm
	m	1
	.list	(me)
	m	2
	.nlist	(me)
	.list	(meb)
	m	3
	.nlist	(meb)
	.nlist	(loc, bin)
	.list	(mel)
	m	4
	.byte	5
	.list
	.nlist	(md)
	.macro	q
	.byte	6
	.endm
	.list	(md)
	.byte	7
