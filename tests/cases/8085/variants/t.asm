; The variant refusals, decided by the row: in 8080 mode the 8085 rows (rim, sim and the
; undocumented ones) report 'o' "Not an 8080 instruction.", in 8085 mode the undocumented rows
; 'o' "Not a standard 8085 instruction.", in the mode with the undocumented rows none. The
; bytes are still written; an opcode the variant lacks lists no count.
	.8080
	rim	; 20
	sim	; 30
	dsub	; 08
	arhl	; 10
	rdel	; 18
	ldhi	1	; 28 01
	ldsi	1	; 38 01
	rstv	; CB
	shlx	; D9
	lhlx	; ED
	jnk	0	; DD 00 00
	jnx5	0	; DD 00 00
	jk	0	; FD 00 00
	jx5	0	; FD 00 00
	nop	; 00
	.8085
	rim	; 20
	sim	; 30
	dsub	; 08
	arhl	; 10
	rdel	; 18
	ldhi	1	; 28 01
	ldsi	1	; 38 01
	rstv	; CB
	shlx	; D9
	lhlx	; ED
	jnk	0	; DD 00 00
	jnx5	0	; DD 00 00
	jk	0	; FD 00 00
	jx5	0	; FD 00 00
	.8085x
	rim	; 20
	sim	; 30
	dsub	; 08
	arhl	; 10
	rdel	; 18
	ldhi	1	; 28 01
	ldsi	1	; 38 01
	rstv	; CB
	shlx	; D9
	lhlx	; ED
	jnk	0	; DD 00 00
	jnx5	0	; DD 00 00
	jk	0	; FD 00 00
	jx5	0	; FD 00 00
; .__.CPU. holds the variant: 2 the 8080, 0 the 8085, 1 with the undocumented rows.
	.8080
	.db	.__.CPU.	; 02
	.8085
	.db	.__.CPU.	; 00
	.8085x
	.db	.__.CPU.	; 01
