; alignment directives and the combined boundary of an area
	.byte	1
	.even
	.even
	.odd
	.odd
	.bndry	4
	.byte	1
	.bndry	4
	.bndry	6
	.bndry	0
	.area	a1
	.byte	1
	.bndry	8
	.bndry	12
	.byte	2
