; Every opcode of the F8 with its count from the published instruction set: the count of the
; first code byte. clr (70) stands as lis 0.
	lr	a,ku
	lr	a,kl
	lr	a,qu
	lr	a,ql
	lr	ku,a
	lr	kl,a
	lr	qu,a
	lr	ql,a
	lr	k,p
	lr	p,k
	lr	a,is
	lr	is,a
	pk
	lr	p0,q
	lr	q,dc
	lr	dc,q
	lr	dc,h
	lr	h,dc
	sr1
	sl1
	sr4
	sl4
	lm
	st
	com
	lnk
	di
	ei
	pop
	lr	w,j
	lr	j,w
	inc
	li	1
	ni	1
	oi	1
	xi	1
	ai	1
	ci	1
	in	1
	out	1
	pi	0x1234
	jmp	0x1234
	dci	0x1234
	nop
	xdc
	ds	r0
	ds	r1
	ds	r2
	ds	r3
	ds	r4
	ds	r5
	ds	r6
	ds	r7
	ds	r8
	ds	r9
	ds	r10
	ds	r11
	ds	s
	ds	i
	ds	d
	lr	a,r0
	lr	a,r1
	lr	a,r2
	lr	a,r3
	lr	a,r4
	lr	a,r5
	lr	a,r6
	lr	a,r7
	lr	a,r8
	lr	a,r9
	lr	a,r10
	lr	a,r11
	lr	a,s
	lr	a,i
	lr	a,d
	lr	r0,a
	lr	r1,a
	lr	r2,a
	lr	r3,a
	lr	r4,a
	lr	r5,a
	lr	r6,a
	lr	r7,a
	lr	r8,a
	lr	r9,a
	lr	r10,a
	lr	r11,a
	lr	s,a
	lr	i,a
	lr	d,a
	lisu	0
	lisu	1
	lisu	2
	lisu	3
	lisu	4
	lisu	5
	lisu	6
	lisu	7
	lisl	0
	lisl	1
	lisl	2
	lisl	3
	lisl	4
	lisl	5
	lisl	6
	lisl	7
	lis	0
	lis	1
	lis	2
	lis	3
	lis	4
	lis	5
	lis	6
	lis	7
	lis	8
	lis	9
	lis	10
	lis	11
	lis	12
	lis	13
	lis	14
	lis	15
	bt	0,.
	bt	1,.
	bt	2,.
	bt	3,.
	bt	4,.
	bt	5,.
	bt	6,.
	bt	7,.
	am
	amd
	nm
	om
	xm
	cm
	adc
	br7	.
	bf	0,.
	bf	1,.
	bf	2,.
	bf	3,.
	bf	4,.
	bf	5,.
	bf	6,.
	bf	7,.
	bf	8,.
	bf	9,.
	bf	10,.
	bf	11,.
	bf	12,.
	bf	13,.
	bf	14,.
	bf	15,.
	ins	0
	ins	1
	ins	2
	ins	3
	ins	4
	ins	5
	ins	6
	ins	7
	ins	8
	ins	9
	ins	10
	ins	11
	ins	12
	ins	13
	ins	14
	ins	15
	outs	0
	outs	1
	outs	2
	outs	3
	outs	4
	outs	5
	outs	6
	outs	7
	outs	8
	outs	9
	outs	10
	outs	11
	outs	12
	outs	13
	outs	14
	outs	15
	as	r0
	as	r1
	as	r2
	as	r3
	as	r4
	as	r5
	as	r6
	as	r7
	as	r8
	as	r9
	as	r10
	as	r11
	as	s
	as	i
	as	d
	asd	r0
	asd	r1
	asd	r2
	asd	r3
	asd	r4
	asd	r5
	asd	r6
	asd	r7
	asd	r8
	asd	r9
	asd	r10
	asd	r11
	asd	s
	asd	i
	asd	d
	xs	r0
	xs	r1
	xs	r2
	xs	r3
	xs	r4
	xs	r5
	xs	r6
	xs	r7
	xs	r8
	xs	r9
	xs	r10
	xs	r11
	xs	s
	xs	i
	xs	d
	ns	r0
	ns	r1
	ns	r2
	ns	r3
	ns	r4
	ns	r5
	ns	r6
	ns	r7
	ns	r8
	ns	r9
	ns	r10
	ns	r11
	ns	s
	ns	i
	ns	d
	clr
	.db	0x2D
