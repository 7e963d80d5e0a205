	.msg /a line 1/
	.error 1
	.if 0
	.msg /skipped/
