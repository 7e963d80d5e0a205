	.msg /u1/
