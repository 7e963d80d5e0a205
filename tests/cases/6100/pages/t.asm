; Page directives: each writes a direct-page record of its page address (offset mask 0x7F);
; .setpg moves "." to the page; past page 31 it wraps to page 0.
	.area	C (ABS)
	.mempn	2
	.mempa	0x300
	.setpg	4
	tad	here
here:	nop
	.org	0xF90
	.setpg
	nop
