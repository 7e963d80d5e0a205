; .bank: options, conflicts and errors
	.bank	b2 (BASE=0x100, SIZE=0x1000, MAP=3, FSFX=_B2)
	.bank	b2 (base=0x100, fsfx=_b2)
	.bank	b2 (BASE=0x200)
	.bank	B2 (SIZE=0x2000, MAP=4, FSFX=x)
	.bank	b3
	.bank	b3 (MAP=7)
	.bank	b3 (FSFX = 9z)
	.bank	b3 (FSFX=-x)
	.bank	b3 (BASE 1)
	.bank	b3 (WHAT=1)
	.bank	b3 (SIZE=5
	.bank	_CSEG (BASE=0)
	.area	a (BANK=b3)
	.byte	1
