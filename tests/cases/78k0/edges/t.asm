; Edge cases: ';' as a character constant before a comment, the comment cut before the last-comma
; split, a second statement after a bit operand but not after a last-comma split, a bit operand
; whose points name no symbol (the first point splits it), the .setdp base.
	.area	CODE (ABS)
	.org	0x100
	mov	a,#';
	mov	a,#';	; a comment after the constant
	bt	a.1,.+3	; a comment, with a comma, after the target
	mov1	a.2,cy	;, cy
	set1	a.1 nop
	bt	a.1,.+3 nop
	bt	a.1 x,.+3
	set1	nosym.flag.3
	.setdp	0xFE00
