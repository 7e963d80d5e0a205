	.32bit
; data at address width 4; .msb picks the byte of > and byte selection
	.3byte	0x123456, -1
	.4byte	0x12345678
	.dl	-2
	.word	0x1234
	.byte	>0x123456
	.msb	2
	.byte	>0x123456
	.msb	4
	.area	z
z0:	.msb	z0
	.byte	>0x123456
