; Counts by the first code byte: 3 for C0-CF (long branches and long skips), 2 for the rest.
	IDL
	NOP
	LBR	0
	LSKP
	LSDF
	LBNF	0
	BR	.
	LDI	1
	SHL
	SEX	R15
	GLO	R0
	OUT	7
