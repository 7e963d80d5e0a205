; Short branches go to the linker with the paging bits: a target in the same area (area
; index), an absolute target (through .__.ABS.); an external port is merged into OUT.
	.area	C
s:	BR	s
	BR	0x345
	OUT	p
	.globl	p
