	.pic20bit
	.db	1,2,3
