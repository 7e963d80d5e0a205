; every condition of the .if family, true and false, and the word forms
sym = 1
lab:
	.define	d1 /x/
	.globl	ext
	.if	1
	.byte	1
	.endif
	.if	2-2
	.byte	2
	.endif
	.if	sym
	.byte	3
	.endif
	.ifdef	sym
	.byte	4
	.endif
	.ifdef	lab
	.byte	5
	.endif
	.ifdef	nosym
	.byte	6
	.endif
	.ifdef	ext
	.byte	7
	.endif
	.ifdef	d1
	.byte	8
	.endif
	.ifndef	sym
	.byte	9
	.endif
	.ifndef	nosym
	.byte	10
	.endif
	.ifgt	1
	.byte	11
	.endif
	.ifgt	0
	.byte	12
	.endif
	.ifgt	-1
	.byte	13
	.endif
	.ifgt	0x8000
	.byte	14
	.endif
	.iflt	-1
	.byte	15
	.endif
	.iflt	0
	.byte	16
	.endif
	.ifge	0
	.byte	17
	.endif
	.ifge	-1
	.byte	18
	.endif
	.ifle	0
	.byte	19
	.endif
	.ifle	1
	.byte	20
	.endif
	.ifeq	0
	.byte	21
	.endif
	.ifeq	1
	.byte	22
	.endif
	.ifne	1
	.byte	23
	.endif
	.ifne	0
	.byte	24
	.endif
	.ifb
	.byte	25
	.endif
	.ifb	,x
	.byte	26
	.endif
	.ifb	^//
	.byte	27
	.endif
	.ifb	x
	.byte	28
	.endif
	.ifnb	x
	.byte	29
	.endif
	.ifnb	^/ /
	.byte	30
	.endif
	.ifnb
	.byte	31
	.endif
	.ifidn	abc,abc
	.byte	32
	.endif
	.ifidn	abc,ABC
	.byte	33
	.endif
	.ifidn	abc abc
	.byte	34
	.endif
	.ifidn	^/a b/,^/a b/
	.byte	35
	.endif
	.ifidn	a,
	.byte	36
	.endif
	.ifdif	a,b
	.byte	37
	.endif
	.ifdif	a,a
	.byte	38
	.endif
	.undefine	d1
	.ifdef	d1
	.byte	39
	.endif
	.if	eq 0
	.byte	40
	.endif
	.if	eq,1
	.byte	41
	.endif
	.if ne 1
	.byte	42
	.endif
	.if	gt 1
	.byte	43
	.endif
	.if	lt 1
	.byte	44
	.endif
	.if	ge -1
	.byte	45
	.endif
	.if	le 0
	.byte	46
	.endif
	.if	def lab
	.byte	47
	.endif
	.if	ndef lab
	.byte	48
	.endif
	.if	b
	.byte	49
	.endif
	.if	nb x
	.byte	50
	.endif
	.if	idn a,a
	.byte	51
	.endif
	.if	dif a,a
	.byte	52
	.endif
	.IF	EQ 0
	.byte	53
	.endif
