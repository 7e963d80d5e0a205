; Extended data words: with .xtnd XD and fields defined, each instruction also writes one word
; at its own address in XD (its list, or the defaults 0x1055), then returns to the area it was
; in; .xtnd alone stops them. XD goes on after the last of them.
	.area	CODE (ABS)
	.area	XD (ABS)
	.area	OTHER (ABS)
	.area	CODE
	.fdef	4(1), -4(0), 8(0x55)
	.xtnd	XD
	.org	0x10
	move	r1, r2	; 01 02 10 55
	xmit	5, r3 [2, -1, 0x12]	; C3 05 2F 12
	nop	[,,lb]	; 00 00 10 21
	.area	OTHER
	.org	0x40
	move	r5, r6	; 05 06 10 55
	halt	[0xF, 7]	; E0 41 F7 55
	.area	CODE
	.xtnd
	move	r3, r4	; 03 04
	.area	XD
here:	.dw	0x1234	; 12 34
	.liv	lb, 0x21, 0, 8
