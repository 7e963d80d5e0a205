; The shared operand reader per back end: the left part of a bit operand probes as X (a bit
; register of the 78K/0 only) or [DE] (78K/0: any bracketed register; 78K/0S: [HL] only), and
; 0xFF10 after .sfr is an sfr to both, but the 78K/0S ALU takes it as a saddr.
	.area	CODE (ABS)
	.org	0x100
x.k = 0xFE50
k.m = 1
m = 6
	set1	x.k.m
	set1	[de].k.m
	set1	a.k.m
	.sfr
	mov	a,0xFF10
	add	a,0xFF10
