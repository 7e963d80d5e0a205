; The cycle column, width 4 after .68881: the telling counts of the MC68881/MC68882 user's manual,
; section 8 (68881 and 68882 tables, FPU EA times); a line without code lists none.
	.area	C
	.68000
	.68881
	fnop
	fadd	fp1,fp2
	fadd.s	(a0),fp2
	fsin	fp1,fp2
	fmovecr	#1,fp0
	fbeq	.+4
	fdbeq	d0,.
	fseq	d0
	ftrapeq
	fsave	(a0)
	frestore	(a0)
	fmove.x	fp0,(a0)
	fmove.l	fpcr,d0
	fmovem.x	fp0-fp3,-(a7)
	fmovem.l	fpcr/fpsr,(a0)
	nop
	.68882
	fadd	fp1,fp2
	fadd.s	(a0),fp2
	fsin	fp1,fp2
