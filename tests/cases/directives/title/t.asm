; .title, .sbttl and .page
	.title	First title  ; with a comment
	.sbttl   Sub one
	.page
	.byte	1
	.title	012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
	.sbttl
	.page
	.byte	2
	.if	0
	.page
	.page	0
	.endif
	.if	0
	.page	1
	.endif
	.nlist	(pag)
	.page
	.byte	3
	.list
	.page 0 .byte 4
	.byte	5
