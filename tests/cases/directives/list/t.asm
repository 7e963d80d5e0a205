; .list/.nlist words, the reset mark, expressions while skipping
	.byte	1
	.nlist	(bin)
	.byte	2
	.list	(bin)
	.nlist	(loc, lin)
	.byte	3
	.list
	.nlist	(!, src)
	.byte	4
	.list	(!, loc, bin, lin, src)
	.byte	5
	.list
	.nlist
	.byte	6
	.list
	.if	0
	.nlist	(src) 1
	.nlist	0
	.endif
	.list	(src)
	.nlist	(meb, err), 0
	.byte	8, undefd
	.list	(xyz)
	.list	(src
	.byte	7
