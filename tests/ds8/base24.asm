; Expected bytes: as31 2.3.1 (the MCS-51 oracle), cross-checked with d52: set51.inc.
; The 8051 set on the DS80C390 at width 3 in address mode 1, which encodes like mode 0: every
; form is the 8051's, only the addresses are listed with 24 bits.
	.DS80C390
	.amode	1
	.area	CODE (ABS)
	.org	0x0000
	.include "set51.inc"
