; Cycle counts of every class of word (c-: none for directives).
	.area	C (ABS)
	.org	0x200
here:
	and	5
	tad	5
	isz	5
	dca	5
	jms	5
	jmp	5
	and	i 5
	tad	i 5
	isz	i 5
	dca	i 5
	jms	i 5
	jmp	i 5
	and	i 8
	tad	i 15
	isz	i 10
	dca	[12]
	jms	i 9
	jmp	i 14
	isz	i 7
	isz	i 16
	isz	10
	tad	here
	tad	i here
	iot	3,4
	iot	0x1FF
	ion
	skon
	cla
	cla cll
	iac
	ral
	rtr
	bsw
	cll rar
	glt
	nop
	sma
	osr
	las
	sma osr
	skp
	hlt
	mqa
	swp
	cam
	acl
	.word	5
	.text	/AB/
