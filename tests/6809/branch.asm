; Expected bytes: worked by hand from the MC6809 data sheet (displacement = target - address
; after the instruction; 8-bit n,PCR post byte 8C, 16-bit 8D, indirect 9C/9D), checked with the
; capstone disassembler (m6809), which prints each branch's target.
; Short and long branches, every mnemonic, backward and forward, at both ends of their ranges;
; PC-relative offsets to labels at the 8-bit limits and one past them.
; Every short branch, backward to itself and forward
s0:
	bra	s0	; 20 FE
	brn	s0	; 21 FC
	bhi	s0	; 22 FA
	bls	s0	; 23 F8
	blos	s0	; 23 F6
	bcc	s0	; 24 F4
	bhs	s0	; 24 F2
	bhis	s0	; 24 F0
	bcs	s0	; 25 EE
	blo	s0	; 25 EC
	bne	s0	; 26 EA
	beq	s0	; 27 E8
	bvc	s0	; 28 E6
	bvs	s0	; 29 E4
	bpl	s0	; 2A E2
	bmi	s0	; 2B E0
	bge	s0	; 2C DE
	blt	s0	; 2D DC
	bgt	s0	; 2E DA
	ble	s0	; 2F D8
	bsr	s0	; 8D D6
	bra	s1	; 20 28
	brn	s1	; 21 26
	bhi	s1	; 22 24
	bls	s1	; 23 22
	blos	s1	; 23 20
	bcc	s1	; 24 1E
	bhs	s1	; 24 1C
	bhis	s1	; 24 1A
	bcs	s1	; 25 18
	blo	s1	; 25 16
	bne	s1	; 26 14
	beq	s1	; 27 12
	bvc	s1	; 28 10
	bvs	s1	; 29 0E
	bpl	s1	; 2A 0C
	bmi	s1	; 2B 0A
	bge	s1	; 2C 08
	blt	s1	; 2D 06
	bgt	s1	; 2E 04
	ble	s1	; 2F 02
	bsr	s1	; 8D 00
s1:
; Short branches at both ends of the range: -128 and +127
r0:
	.blkb	126
	bra	r0	; 20 80
	bsr	r1	; 8D 7F
	.blkb	127
r1:
; Every long branch, backward and forward
l0:
	lbrn	l0	; 10 21 FF FC
	lbhi	l0	; 10 22 FF F8
	lbls	l0	; 10 23 FF F4
	lblos	l0	; 10 23 FF F0
	lbcc	l0	; 10 24 FF EC
	lbhs	l0	; 10 24 FF E8
	lbhis	l0	; 10 24 FF E4
	lbcs	l0	; 10 25 FF E0
	lblo	l0	; 10 25 FF DC
	lbne	l0	; 10 26 FF D8
	lbeq	l0	; 10 27 FF D4
	lbvc	l0	; 10 28 FF D0
	lbvs	l0	; 10 29 FF CC
	lbpl	l0	; 10 2A FF C8
	lbmi	l0	; 10 2B FF C4
	lbge	l0	; 10 2C FF C0
	lblt	l0	; 10 2D FF BC
	lbgt	l0	; 10 2E FF B8
	lble	l0	; 10 2F FF B4
	lbra	l0	; 16 FF B1
	lbsr	l0	; 17 FF AE
	lbrn	l1	; 10 21 00 4E
	lbhi	l1	; 10 22 00 4A
	lbls	l1	; 10 23 00 46
	lblos	l1	; 10 23 00 42
	lbcc	l1	; 10 24 00 3E
	lbhs	l1	; 10 24 00 3A
	lbhis	l1	; 10 24 00 36
	lbcs	l1	; 10 25 00 32
	lblo	l1	; 10 25 00 2E
	lbne	l1	; 10 26 00 2A
	lbeq	l1	; 10 27 00 26
	lbvc	l1	; 10 28 00 22
	lbvs	l1	; 10 29 00 1E
	lbpl	l1	; 10 2A 00 1A
	lbmi	l1	; 10 2B 00 16
	lbge	l1	; 10 2C 00 12
	lblt	l1	; 10 2D 00 0E
	lbgt	l1	; 10 2E 00 0A
	lble	l1	; 10 2F 00 06
	lbra	l1	; 16 00 03
	lbsr	l1	; 17 00 00
l1:
; PC-relative offsets to labels: 8 bits at -128 and +127, 16 bits one past each
p0:
	.blkb	125
	lda	p0,pcr	; A6 8C 80
	lda	p0,pcr	; A6 8D FF 7C
	leax	p2,pcr	; 30 8C 7F
	.blkb	127
p2:
	leay	p3,pcr	; 31 8D 00 80
	.blkb	128
p3:
	lda	[p3,pcr]	; A6 9C FD
	lda	[p0,pcr]	; A6 9D FE 6F
	jsr	p3,pcr	; AD 8C F6
	cmpy	p3,pcr	; 10 AC 8C F2
	cmpu	[p3,pcr]	; 11 A3 9C EE
; Long branches that wrap: 32767 ahead and 32768 back
	lbra	.+32770	; 16 7F FF
	lbra	.-32765	; 16 80 00
