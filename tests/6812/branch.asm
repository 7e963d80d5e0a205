; Expected bytes: m68hc11-as -m68hc12 -S, linked and read back from the binary (blos, bhis as
; bls, bhs); by hand from the CPU12 reference manual where GNU fails: the loop primitives
; (|0x04|ooos 0rrr|disp|; GNU misplaces their targets) and brset/brclr at -128 (GNU refuses
; it), checked with m68hc11-objdump -m m68hc12.
; Every branch row at both ends of its range.
; Loop primitives: every row with every register, and at both ends of the range (-256, +255).
lp0:
	dbeq	a,lp0	; 04 10 FD
	dbeq	b,lp0	; 04 11 FA
	dbeq	d,lp0	; 04 14 F7
	dbeq	x,lp0	; 04 15 F4
	dbeq	y,lp0	; 04 16 F1
	dbeq	sp,lp0	; 04 17 EE
	dbeq	a,lq0	; 04 00 0F
	dbeq	b,lq0	; 04 01 0C
	dbeq	d,lq0	; 04 04 09
	dbeq	x,lq0	; 04 05 06
	dbeq	y,lq0	; 04 06 03
	dbeq	sp,lq0	; 04 07 00
lq0:
ld0:
	.blkb	253
	dbeq	a,ld0	; 04 10 00
	dbeq	a,le0	; 04 00 FF
	.blkb	255
le0:
lp1:
	dbne	a,lp1	; 04 30 FD
	dbne	b,lp1	; 04 31 FA
	dbne	d,lp1	; 04 34 F7
	dbne	x,lp1	; 04 35 F4
	dbne	y,lp1	; 04 36 F1
	dbne	sp,lp1	; 04 37 EE
	dbne	a,lq1	; 04 20 0F
	dbne	b,lq1	; 04 21 0C
	dbne	d,lq1	; 04 24 09
	dbne	x,lq1	; 04 25 06
	dbne	y,lq1	; 04 26 03
	dbne	sp,lq1	; 04 27 00
lq1:
ld1:
	.blkb	253
	dbne	b,ld1	; 04 31 00
	dbne	b,le1	; 04 21 FF
	.blkb	255
le1:
lp2:
	ibeq	a,lp2	; 04 90 FD
	ibeq	b,lp2	; 04 91 FA
	ibeq	d,lp2	; 04 94 F7
	ibeq	x,lp2	; 04 95 F4
	ibeq	y,lp2	; 04 96 F1
	ibeq	sp,lp2	; 04 97 EE
	ibeq	a,lq2	; 04 80 0F
	ibeq	b,lq2	; 04 81 0C
	ibeq	d,lq2	; 04 84 09
	ibeq	x,lq2	; 04 85 06
	ibeq	y,lq2	; 04 86 03
	ibeq	sp,lq2	; 04 87 00
lq2:
ld2:
	.blkb	253
	ibeq	d,ld2	; 04 94 00
	ibeq	d,le2	; 04 84 FF
	.blkb	255
le2:
lp3:
	ibne	a,lp3	; 04 B0 FD
	ibne	b,lp3	; 04 B1 FA
	ibne	d,lp3	; 04 B4 F7
	ibne	x,lp3	; 04 B5 F4
	ibne	y,lp3	; 04 B6 F1
	ibne	sp,lp3	; 04 B7 EE
	ibne	a,lq3	; 04 A0 0F
	ibne	b,lq3	; 04 A1 0C
	ibne	d,lq3	; 04 A4 09
	ibne	x,lq3	; 04 A5 06
	ibne	y,lq3	; 04 A6 03
	ibne	sp,lq3	; 04 A7 00
lq3:
ld3:
	.blkb	253
	ibne	x,ld3	; 04 B5 00
	ibne	x,le3	; 04 A5 FF
	.blkb	255
le3:
lp4:
	tbeq	a,lp4	; 04 50 FD
	tbeq	b,lp4	; 04 51 FA
	tbeq	d,lp4	; 04 54 F7
	tbeq	x,lp4	; 04 55 F4
	tbeq	y,lp4	; 04 56 F1
	tbeq	sp,lp4	; 04 57 EE
	tbeq	a,lq4	; 04 40 0F
	tbeq	b,lq4	; 04 41 0C
	tbeq	d,lq4	; 04 44 09
	tbeq	x,lq4	; 04 45 06
	tbeq	y,lq4	; 04 46 03
	tbeq	sp,lq4	; 04 47 00
lq4:
ld4:
	.blkb	253
	tbeq	y,ld4	; 04 56 00
	tbeq	y,le4	; 04 46 FF
	.blkb	255
le4:
lp5:
	tbne	a,lp5	; 04 70 FD
	tbne	b,lp5	; 04 71 FA
	tbne	d,lp5	; 04 74 F7
	tbne	x,lp5	; 04 75 F4
	tbne	y,lp5	; 04 76 F1
	tbne	sp,lp5	; 04 77 EE
	tbne	a,lq5	; 04 60 0F
	tbne	b,lq5	; 04 61 0C
	tbne	d,lq5	; 04 64 09
	tbne	x,lq5	; 04 65 06
	tbne	y,lq5	; 04 66 03
	tbne	sp,lq5	; 04 67 00
lq5:
ld5:
	.blkb	253
	tbne	sp,ld5	; 04 77 00
	tbne	sp,le5	; 04 67 FF
	.blkb	255
le5:
; Short branches: every row at both ends of the range, -128 and +127 from the end.
b0:
	.blkb	126
	bra	b0	; 20 80
	bra	f0	; 20 7F
	.blkb	127
f0:
b1:
	.blkb	126
	brn	b1	; 21 80
	brn	f1	; 21 7F
	.blkb	127
f1:
b2:
	.blkb	126
	bhi	b2	; 22 80
	bhi	f2	; 22 7F
	.blkb	127
f2:
b3:
	.blkb	126
	bls	b3	; 23 80
	bls	f3	; 23 7F
	.blkb	127
f3:
b4:
	.blkb	126
	blos	b4	; 23 80
	blos	f4	; 23 7F
	.blkb	127
f4:
b5:
	.blkb	126
	bcc	b5	; 24 80
	bcc	f5	; 24 7F
	.blkb	127
f5:
b6:
	.blkb	126
	bhs	b6	; 24 80
	bhs	f6	; 24 7F
	.blkb	127
f6:
b7:
	.blkb	126
	bhis	b7	; 24 80
	bhis	f7	; 24 7F
	.blkb	127
f7:
b8:
	.blkb	126
	bcs	b8	; 25 80
	bcs	f8	; 25 7F
	.blkb	127
f8:
b9:
	.blkb	126
	blo	b9	; 25 80
	blo	f9	; 25 7F
	.blkb	127
f9:
b10:
	.blkb	126
	bne	b10	; 26 80
	bne	f10	; 26 7F
	.blkb	127
f10:
b11:
	.blkb	126
	beq	b11	; 27 80
	beq	f11	; 27 7F
	.blkb	127
f11:
b12:
	.blkb	126
	bvc	b12	; 28 80
	bvc	f12	; 28 7F
	.blkb	127
f12:
b13:
	.blkb	126
	bvs	b13	; 29 80
	bvs	f13	; 29 7F
	.blkb	127
f13:
b14:
	.blkb	126
	bpl	b14	; 2A 80
	bpl	f14	; 2A 7F
	.blkb	127
f14:
b15:
	.blkb	126
	bmi	b15	; 2B 80
	bmi	f15	; 2B 7F
	.blkb	127
f15:
b16:
	.blkb	126
	bge	b16	; 2C 80
	bge	f16	; 2C 7F
	.blkb	127
f16:
b17:
	.blkb	126
	blt	b17	; 2D 80
	blt	f17	; 2D 7F
	.blkb	127
f17:
b18:
	.blkb	126
	bgt	b18	; 2E 80
	bgt	f18	; 2E 7F
	.blkb	127
f18:
b19:
	.blkb	126
	ble	b19	; 2F 80
	ble	f19	; 2F 7F
	.blkb	127
f19:
b20:
	.blkb	126
	bsr	b20	; 07 80
	bsr	f20	; 07 7F
	.blkb	127
f20:
; brset and brclr (direct, extended, indexed) at both ends of the range.
r0:
	.blkb	124
	brset	*0x40,#0x01,r0	; 4E 40 01 80
	brset	*0x40,#0x01,t0	; 4E 40 01 7F
	.blkb	127
t0:
r1:
	.blkb	123
	brset	0x1234,#0x80,r1	; 1E 12 34 80 80
	brset	0x1234,#0x80,t1	; 1E 12 34 80 7F
	.blkb	127
t1:
r2:
	.blkb	124
	brset	0,x,#0xFF,r2	; 0E 00 FF 80
	brset	0,x,#0xFF,t2	; 0E 00 FF 7F
	.blkb	127
t2:
r3:
	.blkb	123
	brset	100,y,#0x0F,r3	; 0E E8 64 0F 80
	brset	100,y,#0x0F,t3	; 0E E8 64 0F 7F
	.blkb	127
t3:
r4:
	.blkb	122
	brset	1000,sp,#3,r4	; 0E F2 03 E8 03 80
	brset	1000,sp,#3,t4	; 0E F2 03 E8 03 7F
	.blkb	127
t4:
r5:
	.blkb	124
	brclr	*0x40,#0x01,r5	; 4F 40 01 80
	brclr	*0x40,#0x01,t5	; 4F 40 01 7F
	.blkb	127
t5:
r6:
	.blkb	123
	brclr	0x1234,#0x80,r6	; 1F 12 34 80 80
	brclr	0x1234,#0x80,t6	; 1F 12 34 80 7F
	.blkb	127
t6:
r7:
	.blkb	124
	brclr	0,x,#0xFF,r7	; 0F 00 FF 80
	brclr	0,x,#0xFF,t7	; 0F 00 FF 7F
	.blkb	127
t7:
r8:
	.blkb	123
	brclr	100,y,#0x0F,r8	; 0F E8 64 0F 80
	brclr	100,y,#0x0F,t8	; 0F E8 64 0F 7F
	.blkb	127
t8:
r9:
	.blkb	122
	brclr	1000,sp,#3,r9	; 0F F2 03 E8 03 80
	brclr	1000,sp,#3,t9	; 0F F2 03 E8 03 7F
	.blkb	127
t9:
; Long branches: every row, backward and forward over 1000 bytes, and to the next line.
l0:
	lbra	l0	; 18 20 FF FC
	lbrn	l0	; 18 21 FF F8
	lbhi	l0	; 18 22 FF F4
	lbls	l0	; 18 23 FF F0
	lblos	l0	; 18 23 FF EC
	lbcc	l0	; 18 24 FF E8
	lbhs	l0	; 18 24 FF E4
	lbhis	l0	; 18 24 FF E0
	lbcs	l0	; 18 25 FF DC
	lblo	l0	; 18 25 FF D8
	lbne	l0	; 18 26 FF D4
	lbeq	l0	; 18 27 FF D0
	lbvc	l0	; 18 28 FF CC
	lbvs	l0	; 18 29 FF C8
	lbpl	l0	; 18 2A FF C4
	lbmi	l0	; 18 2B FF C0
	lbge	l0	; 18 2C FF BC
	lblt	l0	; 18 2D FF B8
	lbgt	l0	; 18 2E FF B4
	lble	l0	; 18 2F FF B0
	lbra	l1	; 18 20 04 34
	lbrn	l1	; 18 21 04 30
	lbhi	l1	; 18 22 04 2C
	lbls	l1	; 18 23 04 28
	lblos	l1	; 18 23 04 24
	lbcc	l1	; 18 24 04 20
	lbhs	l1	; 18 24 04 1C
	lbhis	l1	; 18 24 04 18
	lbcs	l1	; 18 25 04 14
	lblo	l1	; 18 25 04 10
	lbne	l1	; 18 26 04 0C
	lbeq	l1	; 18 27 04 08
	lbvc	l1	; 18 28 04 04
	lbvs	l1	; 18 29 04 00
	lbpl	l1	; 18 2A 03 FC
	lbmi	l1	; 18 2B 03 F8
	lbge	l1	; 18 2C 03 F4
	lblt	l1	; 18 2D 03 F0
	lbgt	l1	; 18 2E 03 EC
	lble	l1	; 18 2F 03 E8
	.blkb	1000
l1:
	lbra	nx0	; 18 20 00 00
nx0:
	lbrn	nx1	; 18 21 00 00
nx1:
	lbhi	nx2	; 18 22 00 00
nx2:
	lbls	nx3	; 18 23 00 00
nx3:
	lblos	nx4	; 18 23 00 00
nx4:
	lbcc	nx5	; 18 24 00 00
nx5:
	lbhs	nx6	; 18 24 00 00
nx6:
	lbhis	nx7	; 18 24 00 00
nx7:
	lbcs	nx8	; 18 25 00 00
nx8:
	lblo	nx9	; 18 25 00 00
nx9:
	lbne	nx10	; 18 26 00 00
nx10:
	lbeq	nx11	; 18 27 00 00
nx11:
	lbvc	nx12	; 18 28 00 00
nx12:
	lbvs	nx13	; 18 29 00 00
nx13:
	lbpl	nx14	; 18 2A 00 00
nx14:
	lbmi	nx15	; 18 2B 00 00
nx15:
	lbge	nx16	; 18 2C 00 00
nx16:
	lblt	nx17	; 18 2D 00 00
nx17:
	lbgt	nx18	; 18 2E 00 00
nx18:
	lble	nx19	; 18 2F 00 00
nx19:
