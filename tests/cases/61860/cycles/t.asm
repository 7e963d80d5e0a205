; Cycle counts of the instruction summary by the first code byte (c-: none listed).
	.area	C (ABS)
	lii	1
	lia	1
	ix
	mvw
	lidp	0x1234
	jrnzp	.+1
	jrnzm	.+1
	loop	.+1
	rtn
	call	0x1234
	jp	0x1234
	ptc	1,0x1234
	lp	5
	lp	63
	cal	0x1234
	incj
	wait	1
	dtc
	cdn
	jrp	.+1
	sc
	.case	1,2
