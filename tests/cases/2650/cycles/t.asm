; Cycle counts by the first code byte: the telling rows and one row of every format.
	.area	C (ABS)
	.org	0x100
	lodz	r1
	lodi,r1	#1
	lodr,r1	.
	loda,r1	0x100
	retc,.un.
	bctr,.un.	.
	bcta,.un.	0x100
	halt
	nop
	ppsu	#1
	rede,r1	#1
	redc	r1
	wrtd	r2
	wrte,r1	#1
	tmi,r1	#1
	dar	r1
	rrl	r1
	lpsu
	spsl
	cpsl	#1
	tpsu	#1
	zbrr	0x10
	bxa	0x100,r3
	bsta,.eq.	0x100
	bstr,.eq.	.
	bira,r1	0x100
	birr,r1	.
	brnr,r1	.
	bsna,r1	0x100
	strr,r1	.
	stra,r1	0x100
	comi,r1	#1
	.byte	0
