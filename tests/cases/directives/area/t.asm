; .area options, conflicts, banks, .org and the area stack
	.area	c1 (CON, REL, NOPAG)
	.byte	1
	.area	o1 (OVR, ABS, PAG, DSEG)
	.org	0x100
	.byte	2
	.area	b1 (BANK=_DSEG, CSEG)
	.byte	3
	.area	c1 (OVR)
	.area	c1 (con, rel)
	.byte	4
	.area	n1 (DSEG)
	.area	n1 (CSEG)
	.area	n1 (BANK = _CSEG)
	.area	n1 (BANK=_DSEG)
	.area	x1 (BANK=nob)
	.area	x1 (FOO)
	.area	x1 (BANK)
	.area	x1 (BANK=)
	.area	x1 (CON
	.area	x1 (ABS)
	.org	5
	.byte	5
	.area	c1
	.org	0x10
	.psharea
	.area	o1
	.poparea
	.byte	6
	.poparea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.psharea
	.area	_CODE (CSEG, BANK=_CSEG, CON, REL)
	.area	_data (csEG)
