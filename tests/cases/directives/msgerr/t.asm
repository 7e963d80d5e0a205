; .msg, .error/.assume, .lohi/.hilo
	.msg	/hello world/
	.msg	"second" .byte 1
	.error
	.error	0
	.error	2-1
	.assume	-1
	.assume	0
	.word	0x1234
	.lohi
lab:
	.word	0x1234
	.hilo
	.hilo
lab2:
	.word	0x1234
	.msg	/unterminated
	.msg
