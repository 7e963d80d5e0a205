	.opcode	0x11
	.setdp
	.setdp	0x100
	.setdp	0x0200, _DATA
	.area	_DATA
	.setdp	0x300
	.opcode	0x22
	.area	_CODE
	.opcode	0x33
