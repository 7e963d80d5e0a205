; .module: the first name counts; the same name in another case is no conflict
	.module	my-mod+1
	.module	MY-MOD+1
	.module	other
	.module	1abc
