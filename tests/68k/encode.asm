; Expected bytes: m68k-linux-gnu-as -mcpu=68000 with explicit sizes; by hand from the M68000 PRM where gas cannot say: pc forms, alt off, the unused byte of a byte immediate, .m68k.
; Data and address registers, indirect forms, displacements, index registers, absolute, immediate.
	move.w	d1,d2                    ; 34 01
	move.w	a1,d2                    ; 34 09
	move.w	(a1),d2                  ; 34 11
	move.w	(a1)+,d2                 ; 34 19
	move.w	-(a1),d2                 ; 34 21
	move.w	0x7ffe(a1),d2            ; 34 29 7F FE
	move.w	-0x8000(a1),d2           ; 34 29 80 00
	move.w	4(a1,d3),d2              ; 34 31 30 04
	move.w	4(a1,d3.w),d2            ; 34 31 30 04
	move.w	-128(a1,d3.l),d2         ; 34 31 38 80
	move.w	127(a1,a3),d2            ; 34 31 B0 7F
	move.w	0(a1,a3.l),d2            ; 34 31 B8 00
	move.w	(a1,d3.w),d2             ; 34 31 30 00
	move.w	@a1,d2                   ; 34 11
	move.w	@a1+,d2                  ; 34 19
	move.w	-@a1,d2                  ; 34 21
	move.w	0x1234,d2                ; 34 38 12 34
	move.w	0x7fff,d2                ; 34 38 7F FF
	move.w	0x8000,d2                ; 34 39 00 00 80 00
	move.w	0xffff8000,d2            ; 34 38 80 00
	move.w	0x1234.w,d2              ; 34 38 12 34
	move.w	0x1234.l,d2              ; 34 39 00 00 12 34
	move.w	*0x10,d2                 ; 34 38 00 10
	move.w	#0x1234,d2               ; 34 3C 12 34
	move.b	#0x12,d2                 ; 14 3C 00 12
	move.l	#0x12345678,d2           ; 24 3C 12 34 56 78
	move.w	#-1,d2                   ; 34 3C FF FF
	move.b	#-1,d2                   ; 14 3C 00 FF
	move.w	4(pc),d2                 ; 34 3A 00 02
	move.w	4(pc,d1.w),d2            ; 34 3B 10 02
	move.w	(sp)+,sp                 ; 3E 5F
; MOVE: every destination class and the sizes.
	move.b	d0,(a0)                  ; 10 80
	move.w	d0,(a0)+                 ; 30 C0
	move.l	d0,-(a0)                 ; 21 00
	move.l	d0,0x10(a0)              ; 21 40 00 10
	move.l	d0,0x10(a0,d1.l)         ; 21 80 18 10
	move.l	d0,0x1234                ; 21 C0 12 34
	move.l	d0,0x12345678            ; 23 C0 12 34 56 78
	move.l	0x10(a0),0x20(a1)        ; 23 68 00 10 00 20
	move.l	#0x12345678,0x12345678   ; 23 FC 12 34 56 78 12 34 56 78
	move.l	#127,d0                  ; 70 7F
	move.l	#-128,d7                 ; 7E 80
	move.l	#128,d0                  ; 20 3C 00 00 00 80
	move.l	#5,(a0)                  ; 20 BC 00 00 00 05
	move.w	#5,d0                    ; 30 3C 00 05
	move.l	a0,a1                    ; 22 48
	move.w	d0,a1                    ; 32 40
	move	sr,d0                      ; 40 C0
	move	d0,sr                      ; 46 C0
	move	d0,ccr                     ; 44 C0
	move.w	(a0),ccr                 ; 44 D0
	move	ccr,(a0)                   ; 42 D0
	move	usp,a3                     ; 4E 6B
	move.l	a3,usp                   ; 4E 63
	movea.w	d0,a1                   ; 32 40
	movea.l	#0x12345678,a1          ; 22 7C 12 34 56 78
	moveq	#0,d0                     ; 70 00
	moveq	#-1,d3                    ; 76 FF
	moveq	#127,d7                   ; 7E 7F
; Arithmetic and logic with their alternate forms.
	add.b	d1,d2                     ; D4 01
	add.w	(a1),d2                   ; D4 51
	add.l	d2,(a1)                   ; D5 91
	add.w	a1,d2                     ; D4 49
	add.l	d2,a1                     ; D3 C2
	add.w	#1,d0                     ; 52 40
	add.l	#8,(a0)                   ; 50 90
	add.w	#9,d0                     ; 06 40 00 09
	add.b	#0x12,(a0)+               ; 06 18 00 12
	add.l	#0x12345678,d0            ; 06 80 12 34 56 78
	sub.w	d1,d2                     ; 94 41
	sub.l	#4,d0                     ; 59 80
	sub.w	#100,a0                   ; 90 FC 00 64
	sub.w	#100,d0                   ; 04 40 00 64
	and.w	d1,d2                     ; C4 41
	and.l	d2,(a1)                   ; C5 91
	and.b	#0x0f,d0                  ; 02 00 00 0F
	and	#0x12,ccr                   ; 02 3C 00 12
	and	#0x2700,sr                  ; 02 7C 27 00
	or.w	(a0),d1                    ; 82 50
	or.l	d1,-(a0)                   ; 83 A0
	or.w	#0x8000,d0                 ; 00 40 80 00
	or	#1,ccr                       ; 00 3C 00 01
	or	#0x700,sr                    ; 00 7C 07 00
	eor.w	d1,d2                     ; B3 42
	eor.l	d1,(a0)                   ; B3 90
	eor.w	#1,d2                     ; 0A 42 00 01
	eor	#4,ccr                      ; 0A 3C 00 04
	eor	#0x2000,sr                  ; 0A 7C 20 00
	adda.w	d0,a0                    ; D0 C0
	adda.l	(a0),a1                  ; D3 D0
	suba.l	d0,sp                    ; 9F C0
	cmpa.w	#0x10,a0                 ; B0 FC 00 10
	addi.w	#0x1234,(a0)             ; 06 50 12 34
	addi.l	#1,0x100(a0)             ; 06 A8 00 00 00 01 01 00
	subi.b	#1,d0                    ; 04 00 00 01
	cmpi.w	#0x10,(a0)               ; 0C 50 00 10
	andi.l	#0xffff,d0               ; 02 80 00 00 FF FF
	ori.b	#0x80,d0                  ; 00 00 00 80
	eori.w	#0xffff,(a0)+            ; 0A 58 FF FF
	andi	#0x12,ccr                  ; 02 3C 00 12
	ori	#0x12,ccr                   ; 00 3C 00 12
	eori	#0x12,ccr                  ; 0A 3C 00 12
	andi	#0x2000,sr                 ; 02 7C 20 00
	ori	#0x2000,sr                  ; 00 7C 20 00
	eori	#0x2000,sr                 ; 0A 7C 20 00
	addq.w	#1,d0                    ; 52 40
	addq.l	#8,a0                    ; 50 88
	addq.b	#3,(a0)                  ; 56 10
	subq.w	#1,a0                    ; 53 48
	subq.l	#8,0x10(a0)              ; 51 A8 00 10
	addx.b	d1,d2                    ; D5 01
	addx.w	-(a1),-(a2)              ; D5 49
	addx.l	d7,d0                    ; D1 87
	subx.w	d1,d2                    ; 95 41
	subx.l	-(a0),-(a1)              ; 93 88
	abcd	d1,d2                      ; C5 01
	abcd	-(a1),-(a2)                ; C5 09
	sbcd	d1,d2                      ; 85 01
	sbcd.b	-(a1),-(a2)              ; 85 09
	cmp.b	d1,d2                     ; B4 01
	cmp.w	(a0),d2                   ; B4 50
	cmp.l	a0,d2                     ; B4 88
	cmp.w	a0,a1                     ; B2 C8
	cmp.l	#0x12345678,d0            ; 0C 80 12 34 56 78
	cmp.w	#3,(a0)                   ; 0C 50 00 03
	cmpm.b	(a0)+,(a1)+              ; B3 08
	cmpm.l	(a7)+,(a6)+              ; BD 8F
	divs	d1,d0                      ; 81 C1
	divs.w	(a0),d0                  ; 81 D0
	divu.w	#10,d1                   ; 82 FC 00 0A
	muls.w	d2,d3                    ; C7 C2
	mulu	d2,d3                      ; C6 C2
; One operand.
	clr.b	d0                        ; 42 00
	clr.w	(a0)                      ; 42 50
	clr.l	0x10(a0)                  ; 42 A8 00 10
	neg.b	d0                        ; 44 00
	negx.w	(a0)+                    ; 40 58
	not.l	-(a0)                     ; 46 A0
	tst.b	d0                        ; 4A 00
	tst.w	0x1234                    ; 4A 78 12 34
	tst.l	(a0)                      ; 4A 90
	nbcd	d0                         ; 48 00
	nbcd	(a0)                       ; 48 10
	tas	(a0)+                       ; 4A D8
	st	d0                           ; 50 C0
	sf	(a0)                         ; 51 D0
	shi	d1                          ; 52 C1
	sls	d1                          ; 53 C1
	scc	d1                          ; 54 C1
	scs	d1                          ; 55 C1
	sne	d1                          ; 56 C1
	seq	d1                          ; 57 C1
	svc	d1                          ; 58 C1
	svs	d1                          ; 59 C1
	spl	d1                          ; 5A C1
	smi	d1                          ; 5B C1
	sge	d1                          ; 5C C1
	slt	d1                          ; 5D C1
	sgt	d1                          ; 5E C1
	sle	d1                          ; 5F C1
	shs	d1                          ; 54 C1
	slo	d1                          ; 55 C1
	swap	d3                         ; 48 43
	ext.w	d0                        ; 48 80
	ext.l	d7                        ; 48 C7
	ext	d1                          ; 48 81
	jmp	(a0)                        ; 4E D0
	jmp	0x1234                      ; 4E F8 12 34
	jmp	0x12345678                  ; 4E F9 12 34 56 78
	jsr	0x10(a0)                    ; 4E A8 00 10
	jsr	(a0,d0.w)                   ; 4E B0 00 00
	lea	(a0),a1                     ; 43 D0
	lea	0x10(a0),a1                 ; 43 E8 00 10
	lea	0x12345678,a2               ; 45 F9 12 34 56 78
	pea	(a0)                        ; 48 50
	pea	0x1234                      ; 48 78 12 34
	chk	d0,d1                       ; 43 80
	chk.w	(a0),d1                   ; 43 90
; Shifts and rotates.
	asl.b	d1,d2                     ; E3 22
	asr.w	d1,d2                     ; E2 62
	lsl.l	d1,d2                     ; E3 AA
	lsr.b	#1,d0                     ; E2 08
	rol.w	#8,d0                     ; E1 58
	ror.l	#3,d7                     ; E6 9F
	roxl.b	#2,d1                    ; E5 11
	roxr.w	d3,d4                    ; E6 74
	asl	d0,d1                       ; E1 61
	asr	(a0)                        ; E0 D0
	asl	(a0)                        ; E1 D0
	lsr	(a0)                        ; E2 D0
	lsl	(a0)                        ; E3 D0
	roxr	(a0)                       ; E4 D0
	roxl	(a0)                       ; E5 D0
	ror	(a0)                        ; E6 D0
	rol.w	0x10(a0)                  ; E7 E8 00 10
; Bit operations.
	btst	d0,d1                      ; 01 01
	btst	d0,(a0)                    ; 01 10
	btst	#3,d1                      ; 08 01 00 03
	btst	#31,d1                     ; 08 01 00 1F
	btst	#7,(a0)                    ; 08 10 00 07
	btst	#1,0x10(a0)                ; 08 28 00 01 00 10
	bchg	d0,d1                      ; 01 41
	bchg	#1,(a0)                    ; 08 50 00 01
	bclr	d2,(a0)+                   ; 05 98
	bclr	#0,d0                      ; 08 80 00 00
	bset	d7,-(a0)                   ; 0F E0
	bset	#5,d5                      ; 08 C5 00 05
	btst.b	#1,(a0)                  ; 08 10 00 01
	bset.l	#1,d0                    ; 08 C0 00 01
; No operand, immediate and register forms.
	illegal                         ; 4A FC
	nop                             ; 4E 71
	reset                           ; 4E 70
	rte                             ; 4E 73
	rtr                             ; 4E 77
	rts                             ; 4E 75
	trapv                           ; 4E 76
	stop	#0x2700                    ; 4E 72 27 00
	trap	#0                         ; 4E 40
	trap	#15                        ; 4E 4F
	link	a6,#-8                     ; 4E 56 FF F8
	link.w	a5,#0x100                ; 4E 55 01 00
	unlk	a6                         ; 4E 5E
	exg	d0,d1                       ; C1 41
	exg	a0,a1                       ; C1 49
	exg	d2,a3                       ; C5 8B
	exg	a3,d2                       ; C5 8B
; MOVEM and MOVEP.
	movem.l	d0-d7/a0-a6,-(sp)       ; 48 E7 FF FE
	movem.l	(sp)+,d0-d7/a0-a6       ; 4C DF 7F FF
	movem.w	d0/d2/a1,(a0)           ; 48 90 02 05
	movem.w	(a0)+,d0-d1             ; 4C 98 00 03
	movem.l	0x10(a0),a2-a3          ; 4C E8 0C 00 00 10
	movem	d0,(a0)                   ; 48 D0 00 01
	movem.l	#3,(a0)                 ; 48 D0 00 03
	movem.l	#3,-(a0)                ; 48 E0 C0 00
	movep.w	d0,4(a1)                ; 01 89 00 04
	movep.l	d1,0(a2)                ; 03 CA 00 00
	movep.w	8(a3),d2                ; 05 0B 00 08
	movep.l	0x10(a4),d3             ; 07 4C 00 10
	movep.w	(a1),d0                 ; 01 09 00 00
; Branches: sized forms at both ends of their ranges, and automatic sizes.
	bra.s	.+2+127                   ; 60 7F
	bra.s	.+2-128                   ; 60 80
	bra.b	.+4                       ; 60 02
	bsr.s	.+4                       ; 61 02
	beq.w	.+2                       ; 67 00 00 00
	bne.w	.+2+32767                 ; 66 00 7F FF
	bne.w	.+2-32768                 ; 66 00 80 00
	bhi.w	.                         ; 62 00 FF FE
	bls.w	.                         ; 63 00 FF FE
	bcc.w	.                         ; 64 00 FF FE
	bcs.w	.                         ; 65 00 FF FE
	bvc.w	.                         ; 68 00 FF FE
	bvs.w	.                         ; 69 00 FF FE
	bpl.w	.                         ; 6A 00 FF FE
	bmi.w	.                         ; 6B 00 FF FE
	bge.w	.                         ; 6C 00 FF FE
	blt.w	.                         ; 6D 00 FF FE
	bgt.w	.                         ; 6E 00 FF FE
	ble.w	.                         ; 6F 00 FF FE
	bhs.w	.                         ; 64 00 FF FE
	blo.w	.                         ; 65 00 FF FE
	bra	.                           ; 60 FE
	bra	.+2                         ; 60 00 00 00
	bra	.+2+127                     ; 60 7F
	bra	.+2+128                     ; 60 00 00 80
	bra	.+2-128                     ; 60 80
	bra	.+2-129                     ; 60 00 FF 7F
	bsr	.+0x100                     ; 61 00 00 FE
	dbra	d0,.                       ; 51 C8 FF FE
	dbeq	d1,.+2                     ; 57 C9 00 00
	dbne	d2,.+2+32767               ; 56 CA 7F FF
	dbt	d3,.+2-32768                ; 50 CB 80 00
	dbf	d4,.                        ; 51 CC FF FE
	dbhi	d4,.                       ; 52 CC FF FE
	dbls	d4,.                       ; 53 CC FF FE
	dbcc	d4,.                       ; 54 CC FF FE
	dbcs	d4,.                       ; 55 CC FF FE
	dbvc	d4,.                       ; 58 CC FF FE
	dbvs	d4,.                       ; 59 CC FF FE
	dbpl	d4,.                       ; 5A CC FF FE
	dbmi	d4,.                       ; 5B CC FF FE
	dbge	d4,.                       ; 5C CC FF FE
	dblt	d4,.                       ; 5D CC FF FE
	dbgt	d4,.                       ; 5E CC FF FE
	dble	d4,.                       ; 5F CC FF FE
	dbhs	d4,.                       ; 54 CC FF FE
	dblo	d4,.                       ; 55 CC FF FE
; Options: the alternate forms off.
	.dsabl	(alt)
	move.l	#5,d0                    ; 20 3C 00 00 00 05
	add.w	#3,d0                     ; D0 7C 00 03
	cmp.w	#3,d0                     ; B0 7C 00 03
	.enabl	(alt)
	.dsabl	(autodpcnst)
	move.w	0x1234,d2                ; 34 39 00 00 12 34
	.enabl	(autodpcnst)
; The operand directive: mode, register, extension words.
	.m68k	(a0)                      ; 02 00
	.m68k.w	#0x1234                 ; 07 04 12 34
	.m68k	4(a1,d2.l)                ; 06 01 28 04
; Names in either case.
	MOVE.W	D1,(A2)                  ; 34 81
	Move.L	4(SP,D1.L),A0            ; 20 77 18 04
	ADD.W	#1,SP                     ; DE FC 00 01
