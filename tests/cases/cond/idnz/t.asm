; .ifidn and .ifdif compare without case under -z
	.ifidn	abc,ABC
	.byte	1
	.endif
	.ifdif	abc,ABC
	.byte	2
	.endif
