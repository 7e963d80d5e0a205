; The processor mode carries from one pass into the next: code before the first select is
; Rabbit code in pass 0 only; passes 1 and 2 start in the mode the pass before ended in (Z80).
	rst	0x08
	ld	a,i
	mul
	call	nz,lab
lab:	nop
	.hd64
	mlt	bc
	.z80
	jp	lab
