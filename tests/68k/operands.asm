; Expected bytes: the source field and extension words of m68k-linux-gnu-as "move.w OPERAND,d0" (-mcpu=68000, then 68020); by hand from the M68000 family PRM: the pc forms (a constant target counts from the instruction start), 0(a1), byte selections.
; 68000: every class, the index register widths and the absolute choices.
	.m68k.w	d0                          ; 00 00
	.m68k.w	d7                          ; 00 07
	.m68k.w	a0                          ; 01 00
	.m68k.w	sp                          ; 01 07
	.m68k.w	(a3)                        ; 02 03
	.m68k.w	(sp)+                       ; 03 07
	.m68k.w	-(a6)                       ; 04 06
	.m68k.w	@a2                         ; 02 02
	.m68k.w	@a2+                        ; 03 02
	.m68k.w	-@a2                        ; 04 02
	.m68k.w	0(a1)                       ; 05 01 00 00
	.m68k.w	-1(a1)                      ; 05 01 FF FF
	.m68k.w	32767(a1)                   ; 05 01 7F FF
	.m68k.w	-32768(a1)                  ; 05 01 80 00
	.m68k.w	0x10(a2,d3)                 ; 06 02 30 10
	.m68k.w	0x10(a2,d3.w)               ; 06 02 30 10
	.m68k.w	0x10(a2,d3.l)               ; 06 02 38 10
	.m68k.w	0x10(a2,a3)                 ; 06 02 B0 10
	.m68k.w	0x10(a2,a3.w)               ; 06 02 B0 10
	.m68k.w	0x10(a2,sp.l)               ; 06 02 F8 10
	.m68k.w	-128(a2,d7.l)               ; 06 02 78 80
	.m68k.w	127(a2,d0)                  ; 06 02 00 7F
	.m68k.w	(a2,d1)                     ; 06 02 10 00
	.m68k.w	0                           ; 07 00 00 00
	.m68k.w	0x7fff                      ; 07 00 7F FF
	.m68k.w	0x8000                      ; 07 01 00 00 80 00
	.m68k.w	0xffff7fff                  ; 07 01 FF FF 7F FF
	.m68k.w	0xffff8000                  ; 07 00 80 00
	.m68k.w	-1                          ; 07 00 FF FF
	.m68k.w	0x12345678                  ; 07 01 12 34 56 78
	.m68k.w	0x10.w                      ; 07 00 00 10
	.m68k.w	0x10.l                      ; 07 01 00 00 00 10
	.m68k.w	*0x7ffe                     ; 07 00 7F FE
	.m68k.w	#0                          ; 07 04 00 00
	.m68k.w	#0xffff                     ; 07 04 FF FF
	.m68k.w	#-1                         ; 07 04 FF FF
	.m68k.w	<#0x1234                    ; 07 04 00 34
	.m68k.w	>#0x1234                    ; 07 04 00 12
	.m68k.w	2(pc)                       ; 07 02 00 00
	.m68k.w	0(pc)                       ; 07 02 FF FE
	.m68k.w	0x8001(pc)                  ; 07 02 7F FF
	.m68k.w	-0x7ffe(pc)                 ; 07 02 80 00
	.m68k.w	2(pc,d0)                    ; 07 03 00 00
	.m68k.w	129(pc,a1.l)                ; 07 03 98 7F
	.m68k.w	-126(pc,d2)                 ; 07 03 20 80
; Register names in capitals and mixed case, with capital size suffixes.
	.m68k.w	D7                          ; 00 07
	.m68k.w	Sp                          ; 01 07
	.m68k.w	(SP)+                       ; 03 07
	.m68k.w	-(A6)                       ; 04 06
	.m68k.w	0x10(A2,D3.L)               ; 06 02 38 10
	.m68k.w	0x10(a2,Sp.L)               ; 06 02 F8 10
	.m68k.w	0x10(a2,A3.W)               ; 06 02 B0 10
	.m68k.w	2(PC,D0)                    ; 07 03 00 00
	.m68k.w	2(Pc)                       ; 07 02 00 00
	.68020
; 68020: scales, suffixes, the word and long brief forms and the full format.
	.m68k.w	0x10(a2,d3.w*2)             ; 06 02 32 10
	.m68k.w	0x10(a2,d3.l*4)             ; 06 02 3C 10
	.m68k.w	0x10(a2,a3.l*8)             ; 06 02 BE 10
	.m68k.w	(a2,d1*8)                   ; 06 02 16 00
	.m68k.w	0x80(a2,d1)                 ; 06 02 11 20 00 80
	.m68k.w	-0x81(a2,d1)                ; 06 02 11 20 FF 7F
	.m68k.w	0x8000(a2,d1)               ; 06 02 11 30 00 00 80 00
	.m68k.w	0x10.b(a2,d1)               ; 06 02 10 10
	.m68k.w	0x10.w(a2,d1)               ; 06 02 11 20 00 10
	.m68k.w	0x10.l(a2,d1)               ; 06 02 11 30 00 00 00 10
	.m68k.w	0x10.l(a2)                  ; 06 02 01 70 00 00 00 10
	.m68k.w	0x8000(a2)                  ; 06 02 01 70 00 00 80 00
	.m68k.w	-0x8001(a2)                 ; 06 02 01 70 FF FF 7F FF
	.m68k.w	0x7fff(a2)                  ; 05 02 7F FF
	.m68k.w	([a1])                      ; 06 01 01 51
	.m68k.w	([0x10,a1])                 ; 06 01 01 61 00 10
	.m68k.w	([0x12345,a1])              ; 06 01 01 71 00 01 23 45
	.m68k.w	([a1],0x20)                 ; 06 01 01 52 00 20
	.m68k.w	([a1],0x20.l)               ; 06 01 01 53 00 00 00 20
	.m68k.w	([a1,d2])                   ; 06 01 21 11
	.m68k.w	([a1,d2.l*4],4)             ; 06 01 2D 12 00 04
	.m68k.w	([a1],d2)                   ; 06 01 21 15
	.m68k.w	([a1],a2.l*2,4)             ; 06 01 AB 16 00 04
	.m68k.w	([0x1234])                  ; 06 00 01 E1 12 34
	.m68k.w	([0x1234],d0)               ; 06 00 01 A5 12 34
	.m68k.w	([0x1234.l])                ; 06 00 01 F1 00 00 12 34
	.m68k.w	2(pc,d0*4)                  ; 07 03 04 00
	.m68k.w	0x102(pc,d0)                ; 07 03 01 20 01 00
	.m68k.w	0x10002(pc,d0)              ; 07 03 01 30 00 01 00 00
	.m68k.w	([pc])                      ; 07 03 01 51
	.m68k.w	([6,pc])                    ; 07 03 01 61 00 04
	.m68k.w	([pc],d1,2)                 ; 07 03 11 16 00 02
