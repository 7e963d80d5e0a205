; .globl, .local, the .equ family and .end
	.globl	g1, g2
	.local	l1
	.equ	e0, 5
	.gblequ	e1, 6
	.lclequ	e2 , 7
	.equ	e3 8
g1:	.byte	1
l1:	.byte	2
	.local	g2
	.globl	e2
	.end	g1
	.byte	3
	.end
