; Expected bytes: m68k-linux-gnu-as -mcpu=68020 with explicit sizes; by hand from the M68000 family PRM: the pc forms (counted from the instruction start), a .l base displacement (full format), muls.l with one register (Dh unused, written as Dl).
	.68020
; Brief format with scale factors and sizes chosen from the displacement.
	move.w	4(a0,d1.w*1),d0          ; 30 30 10 04
	move.w	4(a0,d1.w*2),d0          ; 30 30 12 04
	move.w	4(a0,d1.l*4),d0          ; 30 30 1C 04
	move.w	-4(a0,a1.l*8),d0         ; 30 30 9E FC
	move.w	127(a0,d1),d0            ; 30 30 10 7F
	move.w	128(a0,d1),d0            ; 30 30 11 20 00 80
	move.w	-32768(a0,d1),d0         ; 30 30 11 20 80 00
	move.w	32768(a0,d1),d0          ; 30 30 11 30 00 00 80 00
	move.w	4.b(a0,d1),d0            ; 30 30 10 04
	move.w	4.w(a0,d1),d0            ; 30 30 11 20 00 04
	move.w	4.l(a0,d1),d0            ; 30 30 11 30 00 00 00 04
	move.w	0x12345678(a0,d1.w*2),d0 ; 30 30 13 30 12 34 56 78
; Word displacements: short, grown to 32 bits, or kept by a suffix.
	move.w	0x7fff(a1),d0            ; 30 29 7F FF
	move.w	0x8000(a1),d0            ; 30 31 01 70 00 00 80 00
	move.w	4.w(a1),d0               ; 30 29 00 04
	move.w	4.l(a1),d0               ; 30 31 01 70 00 00 00 04
	move.w	0x12345678(a0),d0        ; 30 30 01 70 12 34 56 78
; Memory indirect, pre- and post-indexed.
	move.w	([a0]),d0                ; 30 30 01 51
	move.w	([4,a0]),d0              ; 30 30 01 61 00 04
	move.w	([4,a0],8),d0            ; 30 30 01 62 00 04 00 08
	move.w	([a0],d1,4),d0           ; 30 30 11 16 00 04
	move.w	([a0,d1]),d0             ; 30 30 11 11
	move.w	([4,a0,d1.l*4],8),d0     ; 30 30 1D 22 00 04 00 08
	move.w	([4,a0],d1.w*2,8),d0     ; 30 30 13 26 00 04 00 08
	move.w	([0x12345678,a0],0x12345678),d0; 30 30 01 73 12 34 56 78 12 34 56 78
	move.w	([4.l,a0],8.l),d0        ; 30 30 01 73 00 00 00 04 00 00 00 08
	move.w	([4.w,a0],8.w),d0        ; 30 30 01 62 00 04 00 08
	move.w	([0x1000]),d0            ; 30 30 01 E1 10 00
	move.w	([a0],d1),d0             ; 30 30 11 15
; PC forms, counted from the instruction start (4(pc) is 2 from the extension word).
	move.w	4(pc),d2                 ; 34 3A 00 02
	move.w	4(pc,d1.w*2),d2          ; 34 3B 12 02
	move.w	0x10002(pc),d2           ; 34 3B 01 70 00 01 00 00
; Instructions the 68020 adds, and its longer forms.
	extb.l	d0                       ; 49 C0
	extb	d3                         ; 49 C3
	bkpt	#0                         ; 48 48
	bkpt	#7                         ; 48 4F
	callm	#5,(a0)                   ; 06 D0 00 05
	callm	#0x10,0x10(a1)            ; 06 E9 00 10 00 10
	rtm	d2                          ; 06 C2
	rtm	a3                          ; 06 CB
	cas.b	d0,d1,(a0)                ; 0A D0 00 40
	cas.w	d2,d3,0x10(a1)            ; 0C E9 00 C2 00 10
	cas.l	d4,d5,(a2)+               ; 0E DA 01 44
	cas2.w	d0:d1,d2:d3,(a0):(a1)    ; 0C FC 80 80 90 C1
	cas2.l	d4:d5,d6:d7,(d0):(a1)    ; 0E FC 01 84 91 C5
	chk2.b	(a0),d1                  ; 00 D0 18 00
	chk2.w	0x10(a0),a1              ; 02 E8 98 00 00 10
	chk2.l	(a0),d2                  ; 04 D0 28 00
	cmp2.b	(a0),d1                  ; 00 D0 10 00
	cmp2.w	(a1),a2                  ; 02 D1 A0 00
	cmp2.l	4(a0),d7                 ; 04 E8 70 00 00 04
	chk.l	d0,d1                     ; 43 00
	chk.l	(a0),d1                   ; 43 10
	pack	d0,d1,#0x1234              ; 83 40 12 34
	pack	-(a0),-(a1),#0x10          ; 83 48 00 10
	unpk	d2,d3,#0                   ; 87 82 00 00
	unpk	-(a2),-(a3),#0xffff        ; 87 8A FF FF
	trapt                           ; 50 FC
	trapf                           ; 51 FC
	trapeq.w	#0x1234                ; 57 FA 12 34
	trapne.l	#0x12345678            ; 56 FB 12 34 56 78
	traphi	#0x10                    ; 52 FA 00 10
	traphi	#0x12345678              ; 52 FB 12 34 56 78
	traplo                          ; 55 FC
	traphs                          ; 54 FC
	divs.l	d0,d1                    ; 4C 40 18 01
	divs.l	(a0),d2:d3               ; 4C 50 3C 02
	divu.l	d0,d1                    ; 4C 40 10 01
	divu.l	#10,d4:d5                ; 4C 7C 54 04 00 00 00 0A
	divsl.l	d0,d2:d3                ; 4C 40 38 02
	divul	d0,d2:d3                  ; 4C 40 30 02
	muls.l	d0,d1                    ; 4C 00 18 01
	mulu.l	(a0),d2:d3               ; 4C 10 34 02
	link.l	a6,#-0x10000             ; 48 0E FF FF 00 00
	link	a5,#-8                     ; 4E 55 FF F8
	link	a5,#-0x10000               ; 48 0D FF FF 00 00
	bra.l	.+2                       ; 60 FF 00 00 00 00
	bra	.+2+0x8000                  ; 60 FF 00 00 80 00
	bra	.+2+0x7ffe                  ; 60 00 7F FE
	bsr.l	.+0x100                   ; 61 FF 00 00 00 FE
	tst.w	4(pc)                     ; 4A 7A 00 02
	cmpi.w	#1,4(pc)                 ; 0C 7A 00 01 00 00
	movec	d0,vbr                    ; 4E 7B 08 01
	movec	vbr,a1                    ; 4E 7A 98 01
	movec.l	sfc,d1                  ; 4E 7A 10 00
	movec	a2,dfc                    ; 4E 7B A0 01
	movec	cacr,d0                   ; 4E 7A 00 02
	movec	d3,caar                   ; 4E 7B 38 02
	movec	msp,a7                    ; 4E 7A F8 03
	movec	a0,isp                    ; 4E 7B 88 04
	movec	usp,d2                    ; 4E 7A 28 00
	moves.b	d0,(a0)                 ; 0E 10 08 00
	moves.w	(a1),a2                 ; 0E 51 A0 00
	moves.l	a3,0x10(a4)             ; 0E AC B8 00 00 10
	moves.l	(a5)+,d6                ; 0E 9D 60 00
; Bit fields.
	bfchg	(a0){0:32}                ; EA D0 00 00
	bfclr	d0{d1:d2}                 ; EC C0 08 62
	bfexts	(a1){4:8},d3             ; EB D1 31 08
	bfextu	0x10(a2){d4:12},d5       ; E9 EA 59 0C 00 10
	bfffo	(a3){31:1},d6             ; ED D3 67 C1
	bfins	d7,(a4){d0:d1}            ; EF D4 78 21
	bfset	(a5){1:2}                 ; EE D5 00 42
	bftst	0x1234{3:4}               ; E8 F8 00 C4 12 34
