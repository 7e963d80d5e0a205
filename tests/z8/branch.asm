; Expected bytes: worked out by hand from the Z8 user's manual's opcode map, each line cross-checked with mame's Z8 disassembler (disasm.sh qvz8, code from 0xC on).
; jp and jr with every condition code, jp/call with @rr and @R, djnz with every register, and
; relative branches at both ends of their range.
	.area	CODE (ABS)
	.org	0x0C
; jp cc,DA: | cc D | DA high | DA low |; without cc T (8D); @rr and @R: | 30 | IRR |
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
	jp	eq,0x123A	; 6D 12 3A
	jp	ult,0x123B	; 7D 12 3B
	jp	ne,0x1242	; ED 12 42
	jp	uge,0x1243	; FD 12 43
	jp	0x0000		; 8D 00 00
	jp	0xFFFF		; 8D FF FF
	jp	@rr0		; 30 E0
	jp	@rr4		; 30 E4
	jp	@rr14		; 30 EE
	jp	@0x20		; 30 20
; call: | D6 | DA | and | D4 | IRR |
	call	0x1234		; D6 12 34
	call	0xFFFF		; D6 FF FF
	call	@rr0		; D4 E0
	call	@rr14		; D4 EE
	call	@0x40		; D4 40
; jr cc,RA: | cc B | disp |, the displacement from the byte after it; djnz: | r A | disp |
back:
	jr	f,back		; 0B FE
	jr	lt,back		; 1B FC
	jr	le,back		; 2B FA
	jr	ule,back	; 3B F8
	jr	ov,back		; 4B F6
	jr	mi,back		; 5B F4
	jr	z,back		; 6B F2
	jr	c,back		; 7B F0
	jr	t,back		; 8B EE
	jr	ge,back		; 9B EC
	jr	gt,back		; AB EA
	jr	ugt,back	; BB E8
	jr	nov,back	; CB E6
	jr	pl,back		; DB E4
	jr	nz,back		; EB E2
	jr	nc,back		; FB E0
	jr	eq,back		; 6B DE
	jr	ult,back	; 7B DC
	jr	ne,back		; EB DA
	jr	uge,back	; FB D8
	jr	back		; 8B D6
	djnz	r0,back		; 0A D4
	djnz	r1,back		; 1A D2
	djnz	r2,back		; 2A D0
	djnz	r3,back		; 3A CE
	djnz	r4,back		; 4A CC
	djnz	r5,back		; 5A CA
	djnz	r6,back		; 6A C8
	djnz	r7,back		; 7A C6
	djnz	r8,back		; 8A C4
	djnz	r9,back		; 9A C2
	djnz	r10,back	; AA C0
	djnz	r11,back	; BA BE
	djnz	r12,back	; CA BC
	djnz	r13,back	; DA BA
	djnz	r14,back	; EA B8
	djnz	r15,back	; FA B6
; Both ends of the range: -128 and +127
far:
	.ds	126
	jr	far		; 8B 80
	djnz	r1,far+2	; 1A 80
	jr	nz,ahead	; EB 7F
	djnz	r15,ahead2	; FA 7F
	.ds	125
ahead:
	jr	.		; 8B FE
ahead2:
	jr	f,.+2		; 0B 00
	djnz	r2,.-126	; 2A 80
