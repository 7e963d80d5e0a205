	.pic20bit
	.db	1
	nop			; at 1: 'b', written and listed at 2
	.db	2,3,4
odd:	movff	1,2		; at 7: 'b', at 8; the label keeps 7
	nop			; at 0x0C
	.db	5
	.setdmm	0x100		; at 0x0F: 'b', "." becomes 0x10
	nop			; at 0x10
	.area	_DATA
	.db	6
	nop			; at 1 in _DATA, not a code area: no 'b'
