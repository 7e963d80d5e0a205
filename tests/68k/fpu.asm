; Expected bytes: m68k-linux-gnu-as -mcpu=68020 -m68881 with explicit sizes (fbcc.w written fbcc, fbcc.l
; fbccl, fscc.b fscc), read back with m68k-linux-gnu-objdump; by hand from the MC68881/68882 user's manual:
; the d16(pc) forms (a constant counted from the instruction start, as in encode020.asm; fmovem.x has no
; such form in that assembler) and the .fcoid rows.
; Every monadic and dyadic operation, FPm,FPn.
	fint.x	fp0,fp1                 ; F2 00 00 81
	fsinh.x	fp1,fp4                ; F2 00 06 02
	fintrz.x	fp2,fp7               ; F2 00 0B 83
	fsqrt.x	fp3,fp2                ; F2 00 0D 04
	flognp1.x	fp4,fp5              ; F2 00 12 86
	fetoxm1.x	fp5,fp0              ; F2 00 14 08
	ftanh.x	fp6,fp3                ; F2 00 19 89
	fatan.x	fp7,fp6                ; F2 00 1F 0A
	fasin.x	fp0,fp1                ; F2 00 00 8C
	fatanh.x	fp1,fp4               ; F2 00 06 0D
	fsin.x	fp2,fp7                 ; F2 00 0B 8E
	ftan.x	fp3,fp2                 ; F2 00 0D 0F
	fetox.x	fp4,fp5                ; F2 00 12 90
	ftwotox.x	fp5,fp0              ; F2 00 14 11
	ftentox.x	fp6,fp3              ; F2 00 19 92
	flogn.x	fp7,fp6                ; F2 00 1F 14
	flog10.x	fp0,fp1               ; F2 00 00 95
	flog2.x	fp1,fp4                ; F2 00 06 16
	fabs.x	fp2,fp7                 ; F2 00 0B 98
	fcosh.x	fp3,fp2                ; F2 00 0D 19
	fneg.x	fp4,fp5                 ; F2 00 12 9A
	facos.x	fp5,fp0                ; F2 00 14 1C
	fcos.x	fp6,fp3                 ; F2 00 19 9D
	fgetexp.x	fp7,fp6              ; F2 00 1F 1E
	fgetman.x	fp0,fp1              ; F2 00 00 9F
	fdiv.x	fp1,fp4                 ; F2 00 06 20
	fmod.x	fp2,fp7                 ; F2 00 0B A1
	fadd.x	fp3,fp2                 ; F2 00 0D 22
	fmul.x	fp4,fp5                 ; F2 00 12 A3
	fsgldiv.x	fp5,fp0              ; F2 00 14 24
	frem.x	fp6,fp3                 ; F2 00 19 A5
	fscale.x	fp7,fp6               ; F2 00 1F 26
	fsglmul.x	fp0,fp1              ; F2 00 00 A7
	fsub.x	fp1,fp4                 ; F2 00 06 28
	fcmp.x	fp2,fp7                 ; F2 00 0B B8
; The monadic form with one register.
	fsqrt.x	fp2                    ; F2 00 09 04
	fabs.x	fp7                     ; F2 00 1F 98
; Sources of fadd and fsin in every format.
	fadd.b	d0,fp1                  ; F2 00 58 A2
	fadd.w	d1,fp2                  ; F2 01 51 22
	fadd.l	d2,fp3                  ; F2 02 41 A2
	fadd.s	d3,fp4                  ; F2 03 46 22
	fadd.b	(a0),fp1                ; F2 10 58 A2
	fadd.w	(a1)+,fp2               ; F2 19 51 22
	fadd.l	-(a2),fp3               ; F2 22 41 A2
	fadd.s	8(a3),fp4               ; F2 2B 46 22 00 08
	fadd.d	4(a4,d1.w),fp5          ; F2 34 56 A2 10 04
	fadd.x	0x1234.w,fp6            ; F2 38 4B 22 12 34
	fadd.p	0x12345678.l,fp7        ; F2 39 4F A2 12 34 56 78
	fadd.x	10(pc),fp0              ; F2 3A 48 22 00 06
	fadd.b	#5,fp1                  ; F2 3C 58 A2 00 05
	fadd.w	#-2,fp2                 ; F2 3C 51 22 FF FE
	fadd.l	#0x12345678,fp3         ; F2 3C 41 A2 12 34 56 78
	fadd.s	#1.5,fp4                ; F2 3C 46 22 3F C0 00 00
	fsin.b	d7,fp0                  ; F2 07 58 0E
	fsin.w	(a5),fp1                ; F2 15 50 8E
	fsin.l	(a6)+,fp2               ; F2 1E 41 0E
	fsin.s	-(a7),fp3               ; F2 27 45 8E
	fsin.d	(a0),fp4                ; F2 10 56 0E
	fsin.x	(a1),fp5                ; F2 11 4A 8E
	fsin.p	(a2),fp6                ; F2 12 4F 0E
	fsin.s	#-2.5,fp7               ; F2 3C 47 8E C0 20 00 00
	fcmp.x	fp3,fp4                 ; F2 00 0E 38
	fcmp.l	d5,fp6                  ; F2 05 43 38
	fcmp.d	(a0),fp1                ; F2 10 54 B8
	fsub.w	#100,fp7                ; F2 3C 53 A8 00 64
	fmul.s	#0.5,fp0                ; F2 3C 44 23 3F 00 00 00
	fdiv.l	#10,fp1                 ; F2 3C 40 A0 00 00 00 0A
; FTST.
	ftst.x	fp1                     ; F2 00 04 3A
	ftst.b	d0                      ; F2 00 58 3A
	ftst.w	d1                      ; F2 01 50 3A
	ftst.l	d2                      ; F2 02 40 3A
	ftst.s	d3                      ; F2 03 44 3A
	ftst.s	(a0)                    ; F2 10 44 3A
	ftst.d	8(a1)                   ; F2 29 54 3A 00 08
	ftst.x	(a2)+                   ; F2 1A 48 3A
	ftst.p	-(a3)                   ; F2 23 4C 3A
	ftst.w	#5                      ; F2 3C 50 3A 00 05
	ftst.s	#1.5                    ; F2 3C 44 3A 3F C0 00 00
; FSINCOS: FPc in the command word's bits 2-0, FPs in bits 9-7.
	fsincos.x	fp0,fp1:fp2          ; F2 00 01 31
	fsincos.x	fp7,fp7:fp0          ; F2 00 1C 37
	fsincos.s	(a0),fp3:fp4         ; F2 10 46 33
	fsincos.b	d1,fp0:fp7           ; F2 01 5B B0
	fsincos.d	8(a1),fp2:fp3        ; F2 29 55 B2 00 08
	fsincos.l	#5,fp1:fp2           ; F2 3C 41 31 00 00 00 05
; FMOVE to FPn from every source form and format.
	fmove.x	fp0,fp1                ; F2 00 00 80
	fmove.b	d0,fp0                 ; F2 00 58 00
	fmove.w	d1,fp1                 ; F2 01 50 80
	fmove.l	d2,fp2                 ; F2 02 41 00
	fmove.s	d3,fp3                 ; F2 03 45 80
	fmove.b	(a0),fp4               ; F2 10 5A 00
	fmove.w	(a0)+,fp5              ; F2 18 52 80
	fmove.l	-(a0),fp6              ; F2 20 43 00
	fmove.s	4(a0),fp7              ; F2 28 47 80 00 04
	fmove.d	(a1),fp0               ; F2 11 54 00
	fmove.x	(a2),fp1               ; F2 12 48 80
	fmove.p	(a3),fp2               ; F2 13 4D 00
	fmove.b	#1,fp3                 ; F2 3C 59 80 00 01
	fmove.w	#-1,fp4                ; F2 3C 52 00 FF FF
	fmove.l	#0x7fffffff,fp5        ; F2 3C 42 80 7F FF FF FF
	fmove.s	#0.1,fp6               ; F2 3C 47 00 3D CC CC CD
; FMOVE from FPm to memory and Dn, with the packed k-factor static and dynamic.
	fmove.b	fp0,d0                 ; F2 00 78 00
	fmove.w	fp1,d1                 ; F2 01 70 80
	fmove.l	fp2,d2                 ; F2 02 61 00
	fmove.s	fp3,d3                 ; F2 03 65 80
	fmove.b	fp4,(a0)               ; F2 10 7A 00
	fmove.w	fp5,(a0)+              ; F2 18 72 80
	fmove.l	fp6,-(a0)              ; F2 20 63 00
	fmove.s	fp7,8(a0)              ; F2 28 67 80 00 08
	fmove.d	fp0,(a1)               ; F2 11 74 00
	fmove.x	fp1,(a2)               ; F2 12 68 80
	fmove.p	fp2,(a3)               ; F2 13 6D 00
	fmove.p	fp1,(a0){#3}           ; F2 10 6C 83
	fmove.p	fp1,(a0){#63}          ; F2 10 6C BF
	fmove.p	fp1,(a0){#0}           ; F2 10 6C 80
	fmove.p	fp2,8(a1){d2}          ; F2 29 7D 20 00 08
	fmove.p	fp7,-(a7){d7}          ; F2 27 7F F0
; FMOVE with the control registers.
	fmove.l	fpcr,d0                ; F2 00 B0 00
	fmove.l	fpsr,(a0)              ; F2 10 A8 00
	fmove.l	fpiar,a1               ; F2 09 A4 00
	fmove.l	fpcr,8(a2)             ; F2 2A B0 00 00 08
	fmove.l	d0,fpcr                ; F2 00 90 00
	fmove.l	(a0)+,fpsr             ; F2 18 88 00
	fmove.l	a2,fpiar               ; F2 0A 84 00
	fmove.l	#5,fpcr                ; F2 3C 90 00 00 00 00 05
	fmove.l	#0x12345678,fpsr       ; F2 3C 88 00 12 34 56 78
	fmove.l	4(pc),fpiar            ; F2 3A 84 00 00 00
; FMOVEM: static lists (bit-reversed with -(An)), dynamic lists, control-register lists.
	fmovem.x	fp0-fp2,-(sp)         ; F2 27 E0 07
	fmovem.x	fp0/fp3/fp7,-(a0)     ; F2 20 E0 89
	fmovem.x	fp0-fp7,-(a1)         ; F2 21 E0 FF
	fmovem.x	fp0-fp2,(a0)          ; F2 10 F0 E0
	fmovem.x	fp1/fp4-fp5,8(a1)     ; F2 29 F0 4C 00 08
	fmovem.x	fp7,0x1234.l          ; F2 39 F0 01 00 00 12 34
	fmovem.x	d1,-(a7)              ; F2 27 E8 10
	fmovem.x	d3,(a0)               ; F2 10 F8 30
	fmovem.x	(a0)+,fp0-fp2         ; F2 18 D0 E0
	fmovem.x	(a1),fp7              ; F2 11 D0 01
	fmovem.x	8(a2),fp0-fp7         ; F2 2A D0 FF 00 08
	fmovem.x	4(pc),fp1/fp3         ; F2 3A D0 50 00 00
	fmovem.x	(a0)+,d2              ; F2 18 D8 20
	fmovem.x	(a0),d5               ; F2 10 D8 50
	fmovem.l	fpcr/fpsr,(a0)        ; F2 10 B8 00
	fmovem.l	fpcr/fpsr/fpiar,-(a1) ; F2 21 BC 00
	fmovem.l	fpiar,a0              ; F2 08 A4 00
	fmovem.l	fpsr,d1               ; F2 01 A8 00
	fmovem.l	(a0),fpcr/fpsr/fpiar  ; F2 10 9C 00
	fmovem.l	(a1)+,fpiar/fpsr      ; F2 19 8C 00
	fmovem.l	d0,fpsr               ; F2 00 88 00
	fmovem.l	a5,fpiar              ; F2 0D 84 00
	fmovem.l	#5,fpcr               ; F2 3C 90 00 00 00 00 05
	fmovem.l	4(pc),fpcr            ; F2 3A 90 00 00 00
; FMOVECR, FSAVE, FRESTORE, FNOP.
	fmovecr.x	#0,fp0               ; F2 00 5C 00
	fmovecr.x	#0x3f,fp7            ; F2 00 5F BF
	fmovecr.x	#0x0f,fp3            ; F2 00 5D 8F
	fsave	-(a7)                    ; F3 27
	fsave	(a0)                     ; F3 10
	fsave	8(a1)                    ; F3 29 00 08
	fsave	0x1234.l                 ; F3 39 00 00 12 34
	frestore	(a7)+                 ; F3 5F
	frestore	(a0)                  ; F3 50
	frestore	8(a1)                 ; F3 69 00 08
	frestore	4(pc)                 ; F3 7A 00 02
	fnop                           ; F2 80 00 00
; FBcc in its two sizes, every condition; FDBcc; FScc every condition; FTRAPcc in its sizes.
lab:
	fbf.w	lab                      ; F2 80 FF FE
	fbeq.w	lab                     ; F2 81 FF FA
	fbogt.w	lab                    ; F2 82 FF F6
	fboge.w	lab                    ; F2 83 FF F2
	fbolt.w	lab                    ; F2 84 FF EE
	fbole.w	lab                    ; F2 85 FF EA
	fbogl.w	lab                    ; F2 86 FF E6
	fbor.w	lab                     ; F2 87 FF E2
	fbun.w	lab                     ; F2 88 FF DE
	fbueq.w	lab                    ; F2 89 FF DA
	fbugt.w	lab                    ; F2 8A FF D6
	fbuge.w	lab                    ; F2 8B FF D2
	fbult.w	lab                    ; F2 8C FF CE
	fbule.w	lab                    ; F2 8D FF CA
	fbne.w	lab                     ; F2 8E FF C6
	fbt.w	lab                      ; F2 8F FF C2
	fbsf.w	lab                     ; F2 90 FF BE
	fbseq.w	lab                    ; F2 91 FF BA
	fbgt.w	lab                     ; F2 92 FF B6
	fbge.w	lab                     ; F2 93 FF B2
	fblt.w	lab                     ; F2 94 FF AE
	fble.w	lab                     ; F2 95 FF AA
	fbgl.w	lab                     ; F2 96 FF A6
	fbgle.w	lab                    ; F2 97 FF A2
	fbngle.w	lab                   ; F2 98 FF 9E
	fbngl.w	lab                    ; F2 99 FF 9A
	fbnle.w	lab                    ; F2 9A FF 96
	fbnlt.w	lab                    ; F2 9B FF 92
	fbnge.w	lab                    ; F2 9C FF 8E
	fbngt.w	lab                    ; F2 9D FF 8A
	fbsne.w	lab                    ; F2 9E FF 86
	fbst.w	lab                     ; F2 9F FF 82
	fbeq.l	lab                     ; F2 C1 FF FF FF 7E
	fbne.l	far                     ; F2 CE 00 00 7F 00
	fbgt.w	far                     ; F2 92 7E FA
	fdbf	d0,lab                    ; F2 48 00 00 FF 6C
	fdbeq	d1,lab                   ; F2 49 00 01 FF 66
	fdbogt	d2,lab                  ; F2 4A 00 02 FF 60
	fdboge	d3,lab                  ; F2 4B 00 03 FF 5A
	fdbolt	d4,lab                  ; F2 4C 00 04 FF 54
	fdbole	d5,lab                  ; F2 4D 00 05 FF 4E
	fdbogl	d6,lab                  ; F2 4E 00 06 FF 48
	fdbor	d7,lab                   ; F2 4F 00 07 FF 42
	fdbun	d0,lab                   ; F2 48 00 08 FF 3C
	fdbueq	d1,lab                  ; F2 49 00 09 FF 36
	fdbugt	d2,lab                  ; F2 4A 00 0A FF 30
	fdbuge	d3,lab                  ; F2 4B 00 0B FF 2A
	fdbult	d4,lab                  ; F2 4C 00 0C FF 24
	fdbule	d5,lab                  ; F2 4D 00 0D FF 1E
	fdbne	d6,lab                   ; F2 4E 00 0E FF 18
	fdbt	d7,lab                    ; F2 4F 00 0F FF 12
	fdbsf	d0,lab                   ; F2 48 00 10 FF 0C
	fdbseq	d1,lab                  ; F2 49 00 11 FF 06
	fdbgt	d2,lab                   ; F2 4A 00 12 FF 00
	fdbge	d3,lab                   ; F2 4B 00 13 FE FA
	fdblt	d4,lab                   ; F2 4C 00 14 FE F4
	fdble	d5,lab                   ; F2 4D 00 15 FE EE
	fdbgl	d6,lab                   ; F2 4E 00 16 FE E8
	fdbgle	d7,lab                  ; F2 4F 00 17 FE E2
	fdbngle	d0,lab                 ; F2 48 00 18 FE DC
	fdbngl	d1,lab                  ; F2 49 00 19 FE D6
	fdbnle	d2,lab                  ; F2 4A 00 1A FE D0
	fdbnlt	d3,lab                  ; F2 4B 00 1B FE CA
	fdbnge	d4,lab                  ; F2 4C 00 1C FE C4
	fdbngt	d5,lab                  ; F2 4D 00 1D FE BE
	fdbsne	d6,lab                  ; F2 4E 00 1E FE B8
	fdbst	d7,lab                   ; F2 4F 00 1F FE B2
	fdbne	d7,far                   ; F2 4F 00 0E 7E 34
	fsf.b	d0                       ; F2 40 00 00
	fseq.b	d1                      ; F2 41 00 01
	fsogt.b	d2                     ; F2 42 00 02
	fsoge.b	d3                     ; F2 43 00 03
	fsolt.b	d4                     ; F2 44 00 04
	fsole.b	d5                     ; F2 45 00 05
	fsogl.b	d6                     ; F2 46 00 06
	fsor.b	d7                      ; F2 47 00 07
	fsun.b	d0                      ; F2 40 00 08
	fsueq.b	d1                     ; F2 41 00 09
	fsugt.b	d2                     ; F2 42 00 0A
	fsuge.b	d3                     ; F2 43 00 0B
	fsult.b	d4                     ; F2 44 00 0C
	fsule.b	d5                     ; F2 45 00 0D
	fsne.b	d6                      ; F2 46 00 0E
	fst.b	d7                       ; F2 47 00 0F
	fssf.b	d0                      ; F2 40 00 10
	fsseq.b	d1                     ; F2 41 00 11
	fsgt.b	d2                      ; F2 42 00 12
	fsge.b	d3                      ; F2 43 00 13
	fslt.b	d4                      ; F2 44 00 14
	fsle.b	d5                      ; F2 45 00 15
	fsgl.b	d6                      ; F2 46 00 16
	fsgle.b	d7                     ; F2 47 00 17
	fsngle.b	d0                    ; F2 40 00 18
	fsngl.b	d1                     ; F2 41 00 19
	fsnle.b	d2                     ; F2 42 00 1A
	fsnlt.b	d3                     ; F2 43 00 1B
	fsnge.b	d4                     ; F2 44 00 1C
	fsngt.b	d5                     ; F2 45 00 1D
	fssne.b	d6                     ; F2 46 00 1E
	fsst.b	d7                      ; F2 47 00 1F
	fsne.b	(a0)                    ; F2 50 00 0E
	fseq.b	8(a1)                   ; F2 69 00 01 00 08
	fsgt.b	-(a2)                   ; F2 62 00 12
	fsle.b	0x1234.l                ; F2 79 00 15 00 00 12 34
	ftrapf                         ; F2 7C 00 00
	ftrapeq                        ; F2 7C 00 01
	ftrapogt                       ; F2 7C 00 02
	ftrapoge                       ; F2 7C 00 03
	ftrapolt                       ; F2 7C 00 04
	ftrapole                       ; F2 7C 00 05
	ftrapogl                       ; F2 7C 00 06
	ftrapor                        ; F2 7C 00 07
	ftrapun                        ; F2 7C 00 08
	ftrapueq                       ; F2 7C 00 09
	ftrapugt                       ; F2 7C 00 0A
	ftrapuge                       ; F2 7C 00 0B
	ftrapult                       ; F2 7C 00 0C
	ftrapule                       ; F2 7C 00 0D
	ftrapne                        ; F2 7C 00 0E
	ftrapt                         ; F2 7C 00 0F
	ftrapsf                        ; F2 7C 00 10
	ftrapseq                       ; F2 7C 00 11
	ftrapgt                        ; F2 7C 00 12
	ftrapge                        ; F2 7C 00 13
	ftraplt                        ; F2 7C 00 14
	ftraple                        ; F2 7C 00 15
	ftrapgl                        ; F2 7C 00 16
	ftrapgle                       ; F2 7C 00 17
	ftrapngle                      ; F2 7C 00 18
	ftrapngl                       ; F2 7C 00 19
	ftrapnle                       ; F2 7C 00 1A
	ftrapnlt                       ; F2 7C 00 1B
	ftrapnge                       ; F2 7C 00 1C
	ftrapngt                       ; F2 7C 00 1D
	ftrapsne                       ; F2 7C 00 1E
	ftrapst                        ; F2 7C 00 1F
	ftrapne.w	#5                   ; F2 7A 00 0E 00 05
	ftrapeq.w	#0xffff              ; F2 7A 00 01 FF FF
	ftrapgt.l	#0x12345678          ; F2 7B 00 12 12 34 56 78
	ftraple.l	#1                   ; F2 7B 00 15 00 00 00 01
	.blkb	32000
far:	fnop                       ; F2 80 00 00
; Unsized rows (by hand): FMOVE and FMOVEM take .l by a control register, else .x; FTRAPcc the
; word form while the value fits in 16 bits; FBcc the word form near its target.
	fmove	fpcr,d0                 ; F2 00 B0 00
	fmove	d0,fpsr                 ; F2 00 88 00
	fmove	(a0),fp1                ; F2 10 48 80
	fmove	fp2,(a1)                ; F2 11 69 00
	fmovem	fp0-fp1,-(a7)           ; F2 27 E0 03
	fmovem	fpcr,d0                 ; F2 00 B0 00
	fmovem	(a0),fpcr/fpsr          ; F2 10 98 00
	fmovem	(a0),fp0/fp2            ; F2 10 D0 A0
	fmovecr	#1,fp2                  ; F2 00 5D 01
	fsin	fp3                     ; F2 00 0D 8E
	fadd	(a0),fp1                ; F2 10 48 A2
	ftrapeq	#5                      ; F2 7A 00 01 00 05
	ftrapeq	#0x12345                ; F2 7B 00 01 00 01 23 45
	ftrapne	#-32768                 ; F2 7A 00 0E 80 00
	ftrapne	#32768                  ; F2 7B 00 0E 00 00 80 00
lab2:	fbeq	lab2                    ; F2 81 FF FE
	fbne	lab2                    ; F2 8E FF FA
; The coprocessor ID in bits 11-9 of the instruction word.
	.fcoid	3
	fmove.l	fpcr,d0                 ; F6 00 B0 00
	fnop                            ; F6 80 00 00
	.fcoid	0
	fadd.x	fp1,fp2                 ; F0 00 05 22
	.fcoid	1
