	.setdp	0x180
	.setdp	0, nosuch
	.setdp	0x100,
