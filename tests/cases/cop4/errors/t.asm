; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand.
	.globl	x, y
	ld	5	; 15	!a RAM Value Of 0, 1, 2, Or 3 Required.
	ld	#2	; 25	!a Immediate Mode Is Not Valid.
	ldd	4,0	; 23 00	!a RAM Value Of 0, 1, 2, Or 3 Required.
	lbi	5,9	; 18	!a RAM Value Of 0, 1, 2, Or 3 Required.
	aisc	r1	; 50	!a Rn Is An Invalid Argument.
	lei	r0	; 33 60	!a Rn Is An Invalid Argument.
	ldd	1,16	; 23 10	!a Bit Select Range Is 0-15.
	lbi	0,16	; 0F	!a Bit Select Range Is 0-15.
	ldd	x,y	; 23 00	!a Rn And The Bit Select Cannot Both Be External.
	lbi	x,y	; 33 80	!a Ram And Bit Select Cannot Both Be External.
	ldd	#1,2	; 23 12	!a #N Is Not A Register.
	lbi	#1,2	; 33 92	!a #N Is Not A Register.
	ldd	1,r2	; 23 12	!a Rn Is Not A Bit Select.
	lbi	1,r1	; 33 91	!a Rn Is Not A Bit Select.
	skmbz	4	; 01	!a Bit Value Of 0, 1, 2, Or 3 Required.
	skgbz	5	; 33 11	!a Bit Value Of 0, 1, 2, Or 3 Required.
	skmbz	x	; 01	!a A Constant Bit Value Of 0, 1, 2, Or 3 Required.
	skgbz	r3	; 33 01	!a Rn Is Not A Valid Argument.
	smb	r2	; 4D	!a Rn Is Not A Valid Argument.
	rmb	4	; 4C	!a RAM Bit Value Of 0, 1, 2, Or 3 Required.
	smb	-1	; 4B	!a RAM Bit Value Of 0, 1, 2, Or 3 Required.
	rmb	x	; 4C	!a RAM Bit Value Must Be A Constant.
	jmp	r1	; 60 01	!a Rn And #N Are Invalid Arguments.
	jsr	#5	; 68 05	!a Rn And #N Are Invalid Arguments.
	jp	r2	; C2	!a Rn And #N Are Invalid Arguments.
	jp	0x3F	; FF	!a JP To The Last Byte Of A Page Is Invalid.
	jp	0x7F	; FF	!a JP To The Last Byte Of A Page Is Invalid.
	jp23	0xBF	; BF	!a JP23 To The Last Byte Of A Page Is Invalid.
	jp23	0xFF	; FF	!a JP23 To The Last Byte Of A Page Is Invalid.
	jp23	0x7E	; FE	!a JP23 Valid Only To Pages 2 and 3.
	jp23	0x100	; 80	!a JP23 Valid Only To Pages 2 and 3.
	jp23	0x3F	; BF	!a JP23 To The Last Byte Of A Page Is Invalid.
	jsrp	0xBF	; BF	!a JSRP To The Last Byte Of Page 2 Is Invalid.
	jsrp	0xC0	; 80	!a JSRP Valid Only To Page 2.
	jsrp	0x7E	; BE	!a JSRP Valid Only To Page 2.
	.setpg	0x40	;	!a Only PAGE 2 (= 0x0080) Is Allowed.
	.setpg	0x80,nosuch	;	!u Undefined Area.
	.cop	999	;	!a Unrecognized CPU type.
	.cop	410X nop	; 44	!a Unrecognized CPU type.
	.cop	+5	;	!a Unrecognized CPU type.
	.xad	1
	xad	2,0	; 23 A0	!a r,d Must Evaluate To 3,15.
	xad	r3,15	; 23 BF
	.xad
	xad	2,0	; 23 A0
	.xad	1
	.cop	420
	xad	2,1	; 23 A1	!a r,d Must Evaluate To 3,15.
	.cop
	xad	2,1	; 23 A1
	.cop	410
	xad	3,14	; 23 BE	!a r,d Must Evaluate To 3,15.
	xad	x,15	; 23 8F	!a r,d Must Evaluate To 3,15.
	ldd	2,3	; 23 23	!o ldd - Is An Invalid Instruction For The COP410 Processor.
	ldd	2,#16	; 23 20	!o ldd - Is An Invalid Instruction For The COP410 Processor. !a Bit Select Range Is 0-15.
	.cop
	ldd	2,3	; 23 23
	aisc	0	; 50	!a
	aisc	16	; 50	!a
	aisc	1	; 51
