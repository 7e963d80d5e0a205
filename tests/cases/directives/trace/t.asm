; .trace/.ntrace word lists
	.ntrace
	.include	"a.inc"
; back from a.inc
	.trace	(inc)
	.include	"a.inc"
; back from a.inc
	.ntrace	(!, asm)
	.ntrace	(ins, inc, mcr, rpt)
	.include	"a.inc"
; back from a.inc
	.trace	(foo)
	.trace	(inc
	.trace
	.include	"a.inc"
; back from a.inc
	.trace	(!)
