; block directives in a byte area
base:	.blkb	3
	.ds	1
	.rmb	2
	.rs	0
	.blkw	3
	.blk3	2
	.blk4	1
	.blkl	2
	.blkb	base+2
	.byte	1
	.blkb
