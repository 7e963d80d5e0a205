; Bad operands and directives: each line reports its letters and messages (after '!') and
; still writes its words, which qelscn compares with the comments (hexadecimal listing, one
; 12-bit word as two bytes); words and reports worked out by hand.
	.area	C (ABS)
	.org	0x200
	tad	*[*5]	; 03 05	!a Duplicate Zero Page Specifier.
	tad	i [5]	; 03 05	!a Duplicate Indexed Specifier.
	tad	[5	;	!q Missing ']'.
	tad	*0x85	; 02 05	!v Unsigned Number Exceeded Range.
	sma cll	; 0F 40	!2 Group 2 Error.
	sma spa	; 0F 48	!2 Group 2 Error.
	hlt cll	; 0F 42	!2 Group 2 Error.
	mqa cll	; 0F 41	!3 Group 3 Error.
	mql sma	; 0F 51	!3 Group 3 Error.
	cll sma	; 0F 40	!1 Group 1 Error.
	cll mqa	; 0F 41	!1 Group 1 Error.
	ral rtl	; 0E 06	!1 Group 1 Error.
	bsw ral	; 0E 06	!1 Group 1 Error.
	rtr bsw	; 0E 0A	!1 Group 1 Error.
	cla foo	;	!q
	cla 5	;	!q
	cla tad	;	!q
	.text	/A@/	; 00 60	!c
	.mempn	32	;	!b Paging Error: 0 -> 31 allowed, page set to 0.
	.mempn	lbl	;	!b Absolute Page Number Required.
	.mempa	0x81	;	!b Invalid Page Address.
	.mempa	0x1000	;	!b Invalid Page Address.
	.mempa	lbl	;	!b Absolute Number Required.
	.setpg	-1	;	!b Paging Error: 0 -> 31 allowed, page set to 0.
	.org	0xFC0
	.setpg		;	!b Next page is > 31, page set to 0.
	.area	R
lbl:	nop	; 0E 00
