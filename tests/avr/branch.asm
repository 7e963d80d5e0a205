; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; Branches and relative jumps in words: at both ends of the range, to themselves and onwards.
	.16bit
; Each conditional branch, backward and forward
c0:	brcc	c0	; F8 F7
	brcc	c0	; F0 F7
	brcc	d0	; 00 F4
d0:
c1:	brcs	c1	; F8 F3
	brcs	c1	; F0 F3
	brcs	d1	; 00 F0
d1:
c2:	breq	c2	; F9 F3
	breq	c2	; F1 F3
	breq	d2	; 01 F0
d2:
c3:	brge	c3	; FC F7
	brge	c3	; F4 F7
	brge	d3	; 04 F4
d3:
c4:	brhc	c4	; FD F7
	brhc	c4	; F5 F7
	brhc	d4	; 05 F4
d4:
c5:	brhs	c5	; FD F3
	brhs	c5	; F5 F3
	brhs	d5	; 05 F0
d5:
c6:	brid	c6	; FF F7
	brid	c6	; F7 F7
	brid	d6	; 07 F4
d6:
c7:	brie	c7	; FF F3
	brie	c7	; F7 F3
	brie	d7	; 07 F0
d7:
c8:	brlo	c8	; F8 F3
	brlo	c8	; F0 F3
	brlo	d8	; 00 F0
d8:
c9:	brlt	c9	; FC F3
	brlt	c9	; F4 F3
	brlt	d9	; 04 F0
d9:
c10:	brmi	c10	; FA F3
	brmi	c10	; F2 F3
	brmi	d10	; 02 F0
d10:
c11:	brne	c11	; F9 F7
	brne	c11	; F1 F7
	brne	d11	; 01 F4
d11:
c12:	brpl	c12	; FA F7
	brpl	c12	; F2 F7
	brpl	d12	; 02 F4
d12:
c13:	brsh	c13	; F8 F7
	brsh	c13	; F0 F7
	brsh	d13	; 00 F4
d13:
c14:	brtc	c14	; FE F7
	brtc	c14	; F6 F7
	brtc	d14	; 06 F4
d14:
c15:	brts	c15	; FE F3
	brts	c15	; F6 F3
	brts	d15	; 06 F0
d15:
c16:	brvc	c16	; FB F7
	brvc	c16	; F3 F7
	brvc	d16	; 03 F4
d16:
c17:	brvs	c17	; FB F3
	brvs	c17	; F3 F3
	brvs	d17	; 03 F0
d17:
; brbc, brbs s,k with s 0-7
	brbc	0, s0	; 00 F4
s0:	brbs	0, s0	; F8 F3
	brbc	1, s1	; 01 F4
s1:	brbs	1, s1	; F9 F3
	brbc	2, s2	; 02 F4
s2:	brbs	2, s2	; FA F3
	brbc	3, s3	; 03 F4
s3:	brbs	3, s3	; FB F3
	brbc	4, s4	; 04 F4
s4:	brbs	4, s4	; FC F3
	brbc	5, s5	; 05 F4
s5:	brbs	5, s5	; FD F3
	brbc	6, s6	; 06 F4
s6:	brbs	6, s6	; FE F3
	brbc	7, s7	; 07 F4
s7:	brbs	7, s7	; FF F3
; The 7-bit range: -64 and +63 words
m64:	nop	; 00 00
m63:	.blkw	62
	brne	m64	; 01 F6
	brbs	7, m63	; 07 F2
	breq	p63	; F9 F1
	.blkw	63
p63:	brbc	0, q63	; F8 F5
	.blkw	63
q63:	nop	; 00 00
; rjmp, rcall: -2048 and +2047 words, 0 and -1
r0:	rjmp	r0	; FF CF
	rjmp	r1	; 00 C0
r1:	rcall	r1	; FF DF
	rcall	r2	; 00 D0
r2:	.blkw	2047
	rjmp	r2	; 00 C8
r5:	.blkw	2047
	rcall	r5	; 00 D8
	rjmp	r3	; FF C7
	.blkw	2047
r3:	rcall	r4	; FF D7
	.blkw	2047
r4:	nop	; 00 00
