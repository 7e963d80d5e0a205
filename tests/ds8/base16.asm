; Expected bytes: as31 2.3.1 (the MCS-51 oracle), cross-checked with d52: set51.inc.
; The 8051 set under a 16-bit Dallas processor: width 2, address mode 0.
	.DS80C320
	.area	CODE (ABS)
	.org	0x0000
	.include "set51.inc"
