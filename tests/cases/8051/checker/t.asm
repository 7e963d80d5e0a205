; The checker must refuse a wrong expected byte: MOV A,R3 is EB (Intel's opcode map), not EC.
	mov	a,r2		; EA
	mov	a,r3		; EC
	mov	a,r4		; EC
