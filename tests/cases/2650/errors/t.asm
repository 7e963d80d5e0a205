; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	.area	C (ABS)
	.org	0x100
	redc	#1	; 30	!a Register R0, R1, R2, or R3 required.
	lodi	#1,#2	; 04 02	!a First argument must be a register.
	lodr	#5,.	; 08 7E	!a First argument must be a register.
	lodi,r1	5	; 05 05	!a Second argument must be a number, #___.
	loda,r1	0x100,r2	; 0E 61 00	!a Indexing requires R0 as first argument.
	loda,r1	r2	; 0D 00 00	!a Second argument requires an address.
	loda,r1	0x2000	; 0D 00 00	!a
	andz	r0	; 40	!o ANDZ R0 is illegal (HALT).
	strz	r0	; C0	!o STRZ R0 is illegal (NOP).
	ppsu	5	; 76 05	!a First argument must be a number, #___.
	retc	#5	; 15	!a First argument value must be .eq., .gt., .lt. or .un.
	rete	5	; 34	!a First argument value must be .eq., .gt., .lt. or .un.
	bctr,.un.	.+2+64	; 1B 40	!a Branching range exceeded.
	bctr,.un.	.+2-65	; 1B 3F	!a Branching range exceeded.
	bxa	0x100	; 9F 01 00	!a Instruction requires indexing.
	bxa	0x100,r2	; 9F 01 00	!a Index register must be R3.
	bctr	#4,.	; 18 7E	!a First argument value must be 0, 1, 2, or 3.
	bcta	#4,0x100	; 1C 01 00	!a First argument value must be .eq., .gt., .lt. or .un.
	bcta,.eq.	r1	; 1C 00 00	!a Second argument requires an address.
	bcfr,.un.	.	; 9B 7E	!o BCFR .un.,--- is not allowed.
	bsfr,.un.	.	; BB 7E	!o BSFR .un.,--- is not allowed.
	bcfa,.un.	0x100	; 9F 01 00	!o BCFA .un.,--- is not allowed.
	bsfa,.un.	0x100	; BF 01 00	!o BSFA .un.,--- is not allowed.
	lodr,r1	[.	;	!q Missing ']'.
	bctr,.eq.	[.	; 18 FE	!a Missing ']'.
	loda,r1	[0x100	; 0D 81 00	!a Missing ']'.
	bctr,.un.	9$	; 1B 00	!u !r
