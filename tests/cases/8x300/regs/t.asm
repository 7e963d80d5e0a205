; Register validity on the 8X300 and the 8X305: every register as the source and as the
; destination of move (S bits 8-12, D bits 0-4), nzt's source (never ivl or ivr) and xmit's
; destination; the invalid ones report 'a' and still write their word. Worked out by hand.
	.area	C (ABS)
	.8x300
	move	aux, aux	; 00 00
	move	r1, aux	; 01 00
	move	r2, aux	; 02 00
	move	r3, aux	; 03 00
	move	r4, aux	; 04 00
	move	r5, aux	; 05 00
	move	r6, aux	; 06 00
	move	ivl, aux	; 07 00	!a Invalid source or destination register
	move	ovf, aux	; 08 00
	move	r11, aux	; 09 00
	move	r12, aux	; 0A 00	!a Invalid source or destination register
	move	r13, aux	; 0B 00	!a Invalid source or destination register
	move	r14, aux	; 0C 00	!a Invalid source or destination register
	move	r15, aux	; 0D 00	!a Invalid source or destination register
	move	r16, aux	; 0E 00	!a Invalid source or destination register
	move	ivr, aux	; 0F 00	!a Invalid source or destination register
	move	r0, aux	; 00 00
	move	r7, aux	; 07 00	!a Invalid source or destination register
	move	r10, aux	; 08 00
	move	r17, aux	; 0F 00	!a Invalid source or destination register
	move	31, aux	; 1F 00
	move	32, aux	; 00 00	!a Invalid source or destination register
	move	aux, aux	; 00 00
	move	aux, r1	; 00 01
	move	aux, r2	; 00 02
	move	aux, r3	; 00 03
	move	aux, r4	; 00 04
	move	aux, r5	; 00 05
	move	aux, r6	; 00 06
	move	aux, ivl	; 00 07
	move	aux, ovf	; 00 08	!a Invalid source or destination register
	move	aux, r11	; 00 09
	move	aux, r12	; 00 0A	!a Invalid source or destination register
	move	aux, r13	; 00 0B	!a Invalid source or destination register
	move	aux, r14	; 00 0C	!a Invalid source or destination register
	move	aux, r15	; 00 0D	!a Invalid source or destination register
	move	aux, r16	; 00 0E	!a Invalid source or destination register
	move	aux, ivr	; 00 0F
	move	aux, r0	; 00 00
	move	aux, r7	; 00 07
	move	aux, r10	; 00 08	!a Invalid source or destination register
	move	aux, r17	; 00 0F
	move	aux, 31	; 00 1F
	move	aux, 32	; 00 00	!a Invalid source or destination register
	nzt	aux, 0	; A0 00
	nzt	r1, 0	; A1 00
	nzt	r2, 0	; A2 00
	nzt	r3, 0	; A3 00
	nzt	r4, 0	; A4 00
	nzt	r5, 0	; A5 00
	nzt	r6, 0	; A6 00
	nzt	ivl, 0	; A7 00	!a Invalid source or destination register
	nzt	ovf, 0	; A8 00
	nzt	r11, 0	; A9 00
	nzt	r12, 0	; AA 00	!a Invalid source or destination register
	nzt	r13, 0	; AB 00	!a Invalid source or destination register
	nzt	r14, 0	; AC 00	!a Invalid source or destination register
	nzt	r15, 0	; AD 00	!a Invalid source or destination register
	nzt	r16, 0	; AE 00	!a Invalid source or destination register
	nzt	ivr, 0	; AF 00	!a Invalid source or destination register
	xmit	1, aux	; C0 01
	xmit	1, r1	; C1 01
	xmit	1, r2	; C2 01
	xmit	1, r3	; C3 01
	xmit	1, r4	; C4 01
	xmit	1, r5	; C5 01
	xmit	1, r6	; C6 01
	xmit	1, ivl	; C7 01
	xmit	1, ovf	; C8 01	!a Invalid register
	xmit	1, r11	; C9 01
	xmit	1, r12	; CA 01	!a Invalid register
	xmit	1, r13	; CB 01	!a Invalid register
	xmit	1, r14	; CC 01	!a Invalid register
	xmit	1, r15	; CD 01	!a Invalid register
	xmit	1, r16	; CE 01	!a Invalid register
	xmit	1, ivr	; CF 01
	.8x305
	move	aux, aux	; 00 00
	move	r1, aux	; 01 00
	move	r2, aux	; 02 00
	move	r3, aux	; 03 00
	move	r4, aux	; 04 00
	move	r5, aux	; 05 00
	move	r6, aux	; 06 00
	move	ivl, aux	; 07 00
	move	ovf, aux	; 08 00
	move	r11, aux	; 09 00
	move	r12, aux	; 0A 00
	move	r13, aux	; 0B 00
	move	r14, aux	; 0C 00
	move	r15, aux	; 0D 00
	move	r16, aux	; 0E 00
	move	ivr, aux	; 0F 00
	move	r0, aux	; 00 00
	move	r7, aux	; 07 00
	move	r10, aux	; 08 00
	move	r17, aux	; 0F 00
	move	31, aux	; 1F 00
	move	32, aux	; 00 00	!a Invalid source or destination register
	move	aux, aux	; 00 00
	move	aux, r1	; 00 01
	move	aux, r2	; 00 02
	move	aux, r3	; 00 03
	move	aux, r4	; 00 04
	move	aux, r5	; 00 05
	move	aux, r6	; 00 06
	move	aux, ivl	; 00 07
	move	aux, ovf	; 00 08	!a Invalid source or destination register
	move	aux, r11	; 00 09
	move	aux, r12	; 00 0A
	move	aux, r13	; 00 0B
	move	aux, r14	; 00 0C
	move	aux, r15	; 00 0D
	move	aux, r16	; 00 0E
	move	aux, ivr	; 00 0F
	move	aux, r0	; 00 00
	move	aux, r7	; 00 07
	move	aux, r10	; 00 08	!a Invalid source or destination register
	move	aux, r17	; 00 0F
	move	aux, 31	; 00 1F
	move	aux, 32	; 00 00	!a Invalid source or destination register
	nzt	aux, 0	; A0 00
	nzt	r1, 0	; A1 00
	nzt	r2, 0	; A2 00
	nzt	r3, 0	; A3 00
	nzt	r4, 0	; A4 00
	nzt	r5, 0	; A5 00
	nzt	r6, 0	; A6 00
	nzt	ivl, 0	; A7 00	!a Invalid source or destination register
	nzt	ovf, 0	; A8 00
	nzt	r11, 0	; A9 00
	nzt	r12, 0	; AA 00
	nzt	r13, 0	; AB 00
	nzt	r14, 0	; AC 00
	nzt	r15, 0	; AD 00
	nzt	r16, 0	; AE 00
	nzt	ivr, 0	; AF 00	!a Invalid source or destination register
	xmit	1, aux	; C0 01
	xmit	1, r1	; C1 01
	xmit	1, r2	; C2 01
	xmit	1, r3	; C3 01
	xmit	1, r4	; C4 01
	xmit	1, r5	; C5 01
	xmit	1, r6	; C6 01
	xmit	1, ivl	; C7 01
	xmit	1, ovf	; C8 01	!a Invalid register
	xmit	1, r11	; C9 01
	xmit	1, r12	; CA 01
	xmit	1, r13	; CB 01
	xmit	1, r14	; CC 01
	xmit	1, r15	; CD 01
	xmit	1, r16	; CE 01
	xmit	1, ivr	; CF 01
