; Cycle counts (c: the count listed, c- none) that depend on the address width: width 4 here.
	.32bit			; c-
	rcall	.		; c4
	ret			; c5
	reti			; c5
	icall			; c4
	eicall			; c4
	call	0		; c5
	call	0x3FFFFF	; c5
	jmp	0		; c3
	jmp	0x3FFFFF	; c3
	ijmp			; c2
	eijmp			; c2
	rjmp	.		; c2
	lds	r0, 0		; c2
	lpm			; c3
	nop			; c1
	sbrs	r0, 0		; c3
