; Expected bytes: worked out by hand from the eZ8 CPU core user manual's opcode map (first map); jr, djnz, jp cc and call DA cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; jr and jp with every condition code, jp and call with @rr and @R, djnz with every register,
; bit/bclr/bset and btj/btjnz/btjz at the limits of value and number, the rows without
; operand, and the relative branches at both ends of their range.
	.area	CODE (ABS)
	.org	0x0C
; jp cc,DA: | cc D | DA |; without cc T; @rr and @R: | C4 | IRR |
	jp	f,0x1234	; 0D 12 34
	jp	lt,0x1235	; 1D 12 35
	jp	le,0x1236	; 2D 12 36
	jp	ule,0x1237	; 3D 12 37
	jp	ov,0x1238	; 4D 12 38
	jp	mi,0x1239	; 5D 12 39
	jp	z,0x123A	; 6D 12 3A
	jp	c,0x123B	; 7D 12 3B
	jp	t,0x123C	; 8D 12 3C
	jp	ge,0x123D	; 9D 12 3D
	jp	gt,0x123E	; AD 12 3E
	jp	ugt,0x123F	; BD 12 3F
	jp	nov,0x1240	; CD 12 40
	jp	pl,0x1241	; DD 12 41
	jp	nz,0x1242	; ED 12 42
	jp	nc,0x1243	; FD 12 43
	jp	eq,0x1244	; 6D 12 44
	jp	ult,0x1245	; 7D 12 45
	jp	ne,0x1246	; ED 12 46
	jp	uge,0x1247	; FD 12 47
	jp	0xFFFF	; 8D FF FF
	jp	0	; 8D 00 00
	jp	@rr4	; C4 E4
	jp	(rr14)	; C4 EE
	jp	@0x20	; C4 20
	jp	@0xFE	; C4 FE
; call: | D6 | DA |, | D4 | IRR |
	call	0x1234	; D6 12 34
	call	0xFFFF	; D6 FF FF
	call	@rr0	; D4 E0
	call	@0x30	; D4 30
	call	(0xFE)	; D4 FE
; jr cc,RA: | cc B | RA |, the displacement from the byte after the instruction
	jr	f,.-8	; 0B F6
	jr	lt,.-7	; 1B F7
	jr	le,.-6	; 2B F8
	jr	ule,.-5	; 3B F9
	jr	ov,.-4	; 4B FA
	jr	mi,.-3	; 5B FB
	jr	z,.-2	; 6B FC
	jr	c,.-1	; 7B FD
	jr	t,.+0	; 8B FE
	jr	ge,.+1	; 9B FF
	jr	gt,.+2	; AB 00
	jr	ugt,.+3	; BB 01
	jr	nov,.+4	; CB 02
	jr	pl,.+5	; DB 03
	jr	nz,.+6	; EB 04
	jr	nc,.+7	; FB 05
	jr	eq,.+8	; 6B 06
	jr	ult,.+9	; 7B 07
	jr	ne,.+10	; EB 08
	jr	uge,.+11	; FB 09
back:
	jr	fwd	; 8B 09
	jr	nz,back	; EB FC
	djnz	r3,back	; 3A FA
	btj	1,1,r1,back	; F6 91 F7
	jr	t,fwd	; 8B 00
fwd:
; The ends of the range: +127 and -128
	jr	.+129	; 8B 7F
	jr	.-126	; 8B 80
	jr	nz,.+2	; EB 00
	jr	c,.	; 7B FE
; djnz r,RA: | r A | RA |
	djnz	r0,.+2	; 0A 00
	djnz	r1,.+3	; 1A 01
	djnz	r2,.+4	; 2A 02
	djnz	r3,.+5	; 3A 03
	djnz	r4,.+6	; 4A 04
	djnz	r5,.+7	; 5A 05
	djnz	r6,.+8	; 6A 06
	djnz	r7,.+9	; 7A 07
	djnz	r8,.+10	; 8A 08
	djnz	r9,.+11	; 9A 09
	djnz	r10,.+12	; AA 0A
	djnz	r11,.+13	; BA 0B
	djnz	r12,.+14	; CA 0C
	djnz	r13,.+15	; DA 0D
	djnz	r14,.+16	; EA 0E
	djnz	r15,.+17	; FA 0F
	djnz	r1,.+129	; 1A 7F
	djnz	r15,.-126	; FA 80
; bit p,b,r: | E2 | p b r |; bclr b,r (p 0), bset b,r (p 1)
	bit	0,0,r0	; E2 00
	bit	1,7,r15	; E2 FF
	bit	1,3,r4	; E2 B4
	bit	0,7,r1	; E2 71
	bclr	0,r0	; E2 00
	bclr	7,r15	; E2 7F
	bclr	5,r2	; E2 52
	bset	0,r0	; E2 80
	bset	7,r15	; E2 FF
	bset	5,r2	; E2 D2
; btj p,b,r,RA: | F6 | p b r | RA |, with @r | F7 |; btjnz p 1, btjz p 0
	btj	0,0,r0,.+3	; F6 00 00
	btj	1,7,r15,.+130	; F6 FF 7F
	btj	0,0,r0,.-125	; F6 00 80
	btj	1,2,@r3,.	; F7 A3 FD
	btjnz	7,r15,.+3	; F6 FF 00
	btjnz	0,@r0,.+130	; F7 80 7F
	btjz	3,r1,.-125	; F6 31 80
	btjz	7,@r15,.+13	; F7 7F 0A
; Rows without operand
	wdt	; 5F
	stop	; 6F
	halt	; 7F
	di	; 8F
	ei	; 9F
	ret	; AF
	iret	; BF
	rcf	; CF
	scf	; DF
	ccf	; EF
	nop	; 0F
	brk	; 00
	atm	; 2F
