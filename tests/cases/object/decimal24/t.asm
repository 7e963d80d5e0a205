	.24bit
	.lohi
	.area	BIG
	.opcode	0x22
here::	.3byte	0x123456, here
	.msb	2
	.byte	>here
	.area	_CODE
	.byte	<here
