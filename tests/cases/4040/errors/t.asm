; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes (qelscn compares them with the comments), except the 4040's own rows in 4004 mode,
; which write nothing. A bad field is written masked; a bad target or data byte as 00.
; Bytes and reports worked out by hand.
	.area	CODE (ABS)
	.org	0x100
	jcn	r0,p	; 10 31	!a Rn And RPn Are Invalid Arguments.
	jcn	rp1,p	; 10 31	!a Rn And RPn Are Invalid Arguments.
	bbl	r1	; C0	!a Rn And RPn Are Invalid Arguments.
	ldm	rp0	; D0	!a Rn And RPn Are Invalid Arguments.
	jcn	tz|tn,p	; 19 31	!a Argument Contains Conflicting Conditions.
	jcn	nc|az,p	; 14 31	!a Argument Contains Conflicting Conditions.
	jcn	0x70,p	; 10 31	!a Argument Contains Conflicting Conditions.
	jcn	tz,r0	; 11 00	!a Rn, RPn And #n Are Invalid Arguments.
	jcn	tz,#5	; 11 00	!a Rn, RPn And #n Are Invalid Arguments.
	fim	r3,#5	; 22 05	!a Rn Must Be Even.
	src	r15	; 2F	!a Rn Must Be Even.
	fim	8,#1	; 20 01	!a Valid Register Pair Is 0 -> 7.
	jin	-1	; 3F	!a Valid Register Pair Is 0 -> 7.
	fim	#1,2	; 20 02	!a #n Is An Invalid Argument.
	fin	#0	; 30	!a #n Is An Invalid Argument.
	fim	rp0,r1	; 20 00	!a Rn And RPn Are Invalid Second Arguments.
	fim	rp0,rp1	; 20 00	!a Rn And RPn Are Invalid Second Arguments.
	jun	r0	; 40 00	!a Rn, RPn, And #n Are Invalid Arguments.
	jms	#5	; 50 00	!a Rn, RPn, And #n Are Invalid Arguments.
	ld	16	; A0	!a Valid Register Is 0 -> 15.
	inc	-1	; 6F	!a Valid Register Is 0 -> 15.
	add	rp0	; 80	!a RPn And #n Are Invalid Arguments.
	xch	#1	; B0	!a RPn And #n Are Invalid Arguments.
	isz	r0,r1	; 70 00	!a Rn, RPn And #n Are Invalid Second Arguments.
	isz	r2,#1	; 72 00	!a Rn, RPn And #n Are Invalid Second Arguments.
	jtz	r0	; 11 00	!a Rn, RPn, #n, And Condition Codes Are Invalid Arguments.
	jnz	#3	; 1C 00	!a Rn, RPn, #n, And Condition Codes Are Invalid Arguments.
; A 12-bit address above 0xFFF: its low 12 bits.
	jun	0x1000	; 40 00	!a
	jms	-1	; 5F FF	!a
; An in-page target outside the page of the address after the instruction: its low byte.
p:	jcn	tz,0x200	; 11 00	!a
	isz	r1,0xFF	; 71 FF	!a
	jnc	0x280	; 1A 80	!a
	.org	0x1FE
	jcn	tz,0x1FF	; 11 FF	!a
; In 4004 mode the 4040's own rows write nothing, whatever follows them.
	.4004
	hlt	;	!o Not A 4004 Instruction.
	rpm	;	!o Not A 4004 Instruction.
	ein	r0	;	!o Not A 4004 Instruction.
	.4040
	hlt	; 01
	nop	; 00
; The variant is .__.CPU. itself: 1 is the 4004.
.__.CPU.	=	1
	an7	;	!o Not A 4004 Instruction.
.__.CPU.	=	0
	an7	; 07
; 4-bit values and data bytes are written unchecked: their low bits, no message.
	ldm	16	; D0
	bbl	-1	; CF
	ldm	#0x1F	; DF
	fim	rp0,256	; 20 00
	fim	rp0,-1	; 20 FF
