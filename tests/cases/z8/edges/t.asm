; The Z8 back end's edge cases in one table, with the decisions on register bytes, '(' and conditions
	inc	r5
	inc	0x20
	ld	r1,r2
	ld	r1,#5
	ld	0x20,0x30
	add	r1,@r2
	add	0x10,#1
	ld	r3,8(r4)
lbl:	jp	nz,lbl
	jp	@rr4
	jp	nz,@rr4
	incw	rr3
	incw	0x21
	inc	(r4)
	inc	@r4
	inc	(r4
; A register address above 255 is cut to its low 8 bits without a report
	inc	0x120
	ld	0x1E5,#0x1FF
; '(' always opens an indirect operand: (2)*3 is @2 followed by text that is no statement
	ld	r1,(2)
	ld	r1,(2)*3
; A name of a condition code is read as the condition: the label c needs one before it
c:	nop
	jp	c
	jp	t,c
	jr	c,c
; No count for a line without code
	.db	1
	inc	rr2
