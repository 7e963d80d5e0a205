; Bad operands: each line reports its letters and messages (after '!') and writes the bytes of
; its comment (qelscn compares them); bytes and reports worked out by hand.
	.area	D
other:	.db	0
	.area	C (ABS)
	.org	0x100
	ld	a,[]	;	!a [...] Is Not A Valid Addressing Mode.
	ld	a,[b	;	!q Missing ']'.
	add	a,[x]	;	!a Only [B] Allowed.
	sbit	1,[x]	;	!a Only [B] Allowed.
	add	a,a	;	!a Second Argument Not [B], #, Or An MD Address.
	add	r1,#1	;	!a First Argument Must Be 'A'.
	clr	b	;	!a Only 'A' Allowed As Argument.
	sbit	a,[b]	;	!a First Argument Must Be A #.
	sbit	1,a	;	!a Second Argument Not [B] Or An MD Address.
	drsz	0xF5	;	!a Argument Must Be R0-R15, B, X, SP, S Or In The Range #0-#15.
	ifbne	16	;	!a Argument Must Be In The Range 0 to 15.
	ifbne	r1	;	!a Argument Must Be In The Range 0 to 15.
	jmp	a	;	!a An Address is Required.
	jsrl	#5	;	!a An Address is Required.
	jp	.+1	; 00	!a Branching To Next Address Is Not Allowed.
	jp	.+1+32	; 20	!a Branching Range Exceeded.
	jp	.+1-33	; DF	!a Branching Range Exceeded.
	ld	a,a	;	!a Second Argument Must Be [..], #, Or An MD Address.
	ld	#1,a	;	!a
	x	r1,a	;	!a
	ld	[x],#1	;	!a First Argument Must Be [B], [B+], Or {B-].
	ld	r3,5	; D3 05	!a Treating Value Without # As #N.
	ld	r3,a	;	!a Second Argument Must Be A #.
	x	a,#1	;	!a Second Argument Must Be [..] Or An MD Address.
	push	a	; 67	!o push - Is An Extended Instruction.
	pusha	; 67	!o push - Is An Extended Instruction.
	popa	; 8C	!o pop - Is An Extended Instruction.
	rlc	a	; A8	!o rlc - Is An Extended Instruction.
	vis	; B4	!o vis - Is An Extended Instruction.
	rpnd	; B5	!o rpnd - Is An Extended Instruction.
	ifne	a,#1	; 99 01	!o ifne - Is An Extended Instruction.
	andsz	a,#1	; 60 01	!o andsz - Is An Extended Instruction.
	.xtnd	1
	andsz	a,0x20	; BD 20 50	!a Only A # Allowed For Second Argument.
	ifeq	[b],#1	;	!a First Argument Must Be 'A' Or A #.
	ifeq	0x20,a	;	!a Second Argument Must Be A #.
	.xtnd
	jp	other	; ED	!a Branch Address Must Be Local.
