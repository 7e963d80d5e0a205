	.16bit
	.define one /1/
	.define two /one+one/
	.msg /two one/
	.32bit
	.msg /one/
