	.if 1
	.include "open.inc"
	.msg /after include/
	.else
	.msg /else must not appear/
	.endif
	.error 1
