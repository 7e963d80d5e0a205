; -z: symbol names match in any letter case
Loop:	.word	LOOP, loop
	.WORD	.
