; Every error text of the 68HC16 back end, with what each bad line still emits.
	.area	C
	ldaa	,q		; a: no index register after the comma
	ldaa	e,q		; a: no index register after e
	mac	#16,#0		; a: signed nibble, one past the end
	mac	#-9,#0		; a: signed nibble, one past the end
	aix.b	#256		; a: signed byte, one past the end
	aix.b	#-129		; a: signed byte, one past the end
	ldaa	256,x8		; a: unsigned byte, one past the end
	ldaa	-1,x8		; a: unsigned byte, negative
	ldx	#0x10000	; a: signed word, one past the end
	ldx	#-32769		; a: signed word, one past the end
	ldaa	0x10000		; a: unsigned word, one past the end
	jmp	0x100000,x	; a: signed 20 bits, one past the end
	jmp	-0x80001,x	; a: signed 20 bits, one past the end
	jmp	0x100000	; a: unsigned 20 bits, one past the end
	aix	5		; a: no immediate: 4 bytes skipped
	andp	5		; a: no immediate: 4 bytes skipped
	bclr	5,x,1		; a: the mask is not immediate
	bclr	#5,#1		; a: 4 bytes skipped
	brclr	e,x,#1,.	; a: 6 bytes skipped
	clrw	5,x8		; a: no 8-bit offset
	bsetw	5,x8,#1		; a: no 8-bit offset
	lde	5,x8		; a: no 8-bit offset
	brset	5,x,e,x,.	; a: the mask is no value
	lded	#5		; a: 4 bytes skipped
	jmp	#5		; a: 4 bytes skipped
	ldx	e,x		; a: 4 bytes skipped
	clr	#5		; a: nothing written
	tstw	e,x		; a: nothing written
	mac	2,-3		; a: not immediate
	mac	#2,5		; a: not immediate
	mac	5		; a: not immediate
	pshm	d,d		; a: repeated
	pulm	d,q		; a: no such register
	pshm			; a: missing
	jmp	5,x8		; a: a forced size
	jsr	5,z16		; a: a forced size
	xmovb	5,x,0x1234	; a: 6 bytes skipped
	movb	5,y,0x1234	; a: not X
	movw	0x1234,5,x16	; a: 16-bit offset
	movb	#5,0x1234	; a: 6 bytes skipped
	staa	#5		; a: a store
	stx	#5		; a: a store
	ste	#5		; a: a store
	std	#5		; a: a store
	addd.b	5		; a: 4 bytes skipped
	adde.b	5		; a: 4 bytes skipped
	.setdp	0,C		; a: no direct page, the operands consumed
e0:	bra	.+134		; a: one past the end (+128)
	bra	.-123		; a: one past the end (-129)
	brclr	5,x8,#1,.-123	; a: one past the end (-129)
	lbra	.+32774		; a: one past the end (+32768)
	lbra	.-32763		; a: one past the end (-32769)
	.byte	1
	nop			; the odd address moves on, no message
	.byte	1
e1:	nop			; b: the label holds the odd address
	.word	e1		; the label's value
