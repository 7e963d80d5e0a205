	.db	1,2,3
	.pic12bit
	.db	4
