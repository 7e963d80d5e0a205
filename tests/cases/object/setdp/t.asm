	.area	ZP (PAG)
zlab:	.opcode	0x33
	.area	_CODE
	.opcode	0x44
	.setdp	0x100
	.setdp	0, ZP
	.setdp	zlab, ZP
	.setdp
