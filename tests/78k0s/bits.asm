; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables, operation list); no independent tool exists for the 78K/0S.
; The bit operations: set1, clr1, not1, bt, bf on CY, A.bit, PSW.bit, [HL].bit, saddr.bit and
; sfr.bit with every bit number, the bit branches at both ends of their range.
	.area	CODE (ABS)
	.org	0x100
; set1 CY | 14 |, clr1 CY | 04 |, not1 CY | 06 |
	set1	cy		; 14
	clr1	cy		; 04
	not1	cy		; 06
; set1 (k 00): A.b | 0A k+2+16b |, PSW.b | 0A k+0A+16b 1E |, [HL].b | 0A k+0E+16b |,
;   saddr.b | 0A k+0A+16b saddr |, sfr.b | 0A k+6+16b sfr |
	set1	a.0		; 0A 02
	set1	psw.0		; 0A 0A 1E
	set1	[hl].0		; 0A 0E
	set1	0xFE20.0		; 0A 0A 20
	set1	0xFF20.0		; 0A 06 20
	set1	a.1		; 0A 12
	set1	psw.1		; 0A 1A 1E
	set1	[hl].1		; 0A 1E
	set1	0xFE3D.1		; 0A 1A 3D
	set1	0xFF37.1		; 0A 16 37
	set1	a.2		; 0A 22
	set1	psw.2		; 0A 2A 1E
	set1	[hl].2		; 0A 2E
	set1	0xFE5A.2		; 0A 2A 5A
	set1	0xFF4E.2		; 0A 26 4E
	set1	a.3		; 0A 32
	set1	psw.3		; 0A 3A 1E
	set1	[hl].3		; 0A 3E
	set1	0xFE77.3		; 0A 3A 77
	set1	0xFF65.3		; 0A 36 65
	set1	a.4		; 0A 42
	set1	psw.4		; 0A 4A 1E
	set1	[hl].4		; 0A 4E
	set1	0xFE94.4		; 0A 4A 94
	set1	0xFF7C.4		; 0A 46 7C
	set1	a.5		; 0A 52
	set1	psw.5		; 0A 5A 1E
	set1	[hl].5		; 0A 5E
	set1	0xFEB1.5		; 0A 5A B1
	set1	0xFF93.5		; 0A 56 93
	set1	a.6		; 0A 62
	set1	psw.6		; 0A 6A 1E
	set1	[hl].6		; 0A 6E
	set1	0xFECE.6		; 0A 6A CE
	set1	0xFFAA.6		; 0A 66 AA
	set1	a.7		; 0A 72
	set1	psw.7		; 0A 7A 1E
	set1	[hl].7		; 0A 7E
	set1	0xFEEB.7		; 0A 7A EB
	set1	0xFFC1.7		; 0A 76 C1
	set1	0xFF1E,7		; 0A 7A 1E
	set1	a,3		; 0A 32
; clr1 (k 80): A.b | 0A k+2+16b |, PSW.b | 0A k+0A+16b 1E |, [HL].b | 0A k+0E+16b |,
;   saddr.b | 0A k+0A+16b saddr |, sfr.b | 0A k+6+16b sfr |
	clr1	a.0		; 0A 82
	clr1	psw.0		; 0A 8A 1E
	clr1	[hl].0		; 0A 8E
	clr1	0xFE20.0		; 0A 8A 20
	clr1	0xFF20.0		; 0A 86 20
	clr1	a.1		; 0A 92
	clr1	psw.1		; 0A 9A 1E
	clr1	[hl].1		; 0A 9E
	clr1	0xFE3D.1		; 0A 9A 3D
	clr1	0xFF37.1		; 0A 96 37
	clr1	a.2		; 0A A2
	clr1	psw.2		; 0A AA 1E
	clr1	[hl].2		; 0A AE
	clr1	0xFE5A.2		; 0A AA 5A
	clr1	0xFF4E.2		; 0A A6 4E
	clr1	a.3		; 0A B2
	clr1	psw.3		; 0A BA 1E
	clr1	[hl].3		; 0A BE
	clr1	0xFE77.3		; 0A BA 77
	clr1	0xFF65.3		; 0A B6 65
	clr1	a.4		; 0A C2
	clr1	psw.4		; 0A CA 1E
	clr1	[hl].4		; 0A CE
	clr1	0xFE94.4		; 0A CA 94
	clr1	0xFF7C.4		; 0A C6 7C
	clr1	a.5		; 0A D2
	clr1	psw.5		; 0A DA 1E
	clr1	[hl].5		; 0A DE
	clr1	0xFEB1.5		; 0A DA B1
	clr1	0xFF93.5		; 0A D6 93
	clr1	a.6		; 0A E2
	clr1	psw.6		; 0A EA 1E
	clr1	[hl].6		; 0A EE
	clr1	0xFECE.6		; 0A EA CE
	clr1	0xFFAA.6		; 0A E6 AA
	clr1	a.7		; 0A F2
	clr1	psw.7		; 0A FA 1E
	clr1	[hl].7		; 0A FE
	clr1	0xFEEB.7		; 0A FA EB
	clr1	0xFFC1.7		; 0A F6 C1
	clr1	0xFF1E,7		; 0A FA 1E
	clr1	a,3		; 0A B2
; bt (k 80): A.b | 0A k+16b rel |, PSW.b | 0A k+8+16b 1E rel |, saddr.b | 0A k+8+16b saddr rel |,
;   sfr.b | 0A k+4+16b sfr rel |
	bt	a.0,.+3		; 0A 80 00
	bt	psw.0,.+4		; 0A 88 1E 00
	bt	0xFE20.0,.+4		; 0A 88 20 00
	bt	0xFF20.0,.+4		; 0A 84 20 00
	bt	a.1,.+3		; 0A 90 00
	bt	psw.1,.+4		; 0A 98 1E 00
	bt	0xFE3D.1,.+4		; 0A 98 3D 00
	bt	0xFF37.1,.+4		; 0A 94 37 00
	bt	a.2,.+3		; 0A A0 00
	bt	psw.2,.+4		; 0A A8 1E 00
	bt	0xFE5A.2,.+4		; 0A A8 5A 00
	bt	0xFF4E.2,.+4		; 0A A4 4E 00
	bt	a.3,.+3		; 0A B0 00
	bt	psw.3,.+4		; 0A B8 1E 00
	bt	0xFE77.3,.+4		; 0A B8 77 00
	bt	0xFF65.3,.+4		; 0A B4 65 00
	bt	a.4,.+3		; 0A C0 00
	bt	psw.4,.+4		; 0A C8 1E 00
	bt	0xFE94.4,.+4		; 0A C8 94 00
	bt	0xFF7C.4,.+4		; 0A C4 7C 00
	bt	a.5,.+3		; 0A D0 00
	bt	psw.5,.+4		; 0A D8 1E 00
	bt	0xFEB1.5,.+4		; 0A D8 B1 00
	bt	0xFF93.5,.+4		; 0A D4 93 00
	bt	a.6,.+3		; 0A E0 00
	bt	psw.6,.+4		; 0A E8 1E 00
	bt	0xFECE.6,.+4		; 0A E8 CE 00
	bt	0xFFAA.6,.+4		; 0A E4 AA 00
	bt	a.7,.+3		; 0A F0 00
	bt	psw.7,.+4		; 0A F8 1E 00
	bt	0xFEEB.7,.+4		; 0A F8 EB 00
	bt	0xFFC1.7,.+4		; 0A F4 C1 00
; the displacement at 127 and -128 from the next instruction
	bt	a.1,.+3+127		; 0A 90 7F
	bt	a.1,.+3-128		; 0A 90 80
	bt	psw.2,.+4+127	; 0A A8 1E 7F
	bt	0xFE40.3,.+4-128	; 0A B8 40 80
	bt	0xFF40.4,.		; 0A C4 40 FC
	bt	0xFE40,5,!.+4	; 0A D8 40 00
; bf (k 00): A.b | 0A k+16b rel |, PSW.b | 0A k+8+16b 1E rel |, saddr.b | 0A k+8+16b saddr rel |,
;   sfr.b | 0A k+4+16b sfr rel |
	bf	a.0,.+3		; 0A 00 00
	bf	psw.0,.+4		; 0A 08 1E 00
	bf	0xFE20.0,.+4		; 0A 08 20 00
	bf	0xFF20.0,.+4		; 0A 04 20 00
	bf	a.1,.+3		; 0A 10 00
	bf	psw.1,.+4		; 0A 18 1E 00
	bf	0xFE3D.1,.+4		; 0A 18 3D 00
	bf	0xFF37.1,.+4		; 0A 14 37 00
	bf	a.2,.+3		; 0A 20 00
	bf	psw.2,.+4		; 0A 28 1E 00
	bf	0xFE5A.2,.+4		; 0A 28 5A 00
	bf	0xFF4E.2,.+4		; 0A 24 4E 00
	bf	a.3,.+3		; 0A 30 00
	bf	psw.3,.+4		; 0A 38 1E 00
	bf	0xFE77.3,.+4		; 0A 38 77 00
	bf	0xFF65.3,.+4		; 0A 34 65 00
	bf	a.4,.+3		; 0A 40 00
	bf	psw.4,.+4		; 0A 48 1E 00
	bf	0xFE94.4,.+4		; 0A 48 94 00
	bf	0xFF7C.4,.+4		; 0A 44 7C 00
	bf	a.5,.+3		; 0A 50 00
	bf	psw.5,.+4		; 0A 58 1E 00
	bf	0xFEB1.5,.+4		; 0A 58 B1 00
	bf	0xFF93.5,.+4		; 0A 54 93 00
	bf	a.6,.+3		; 0A 60 00
	bf	psw.6,.+4		; 0A 68 1E 00
	bf	0xFECE.6,.+4		; 0A 68 CE 00
	bf	0xFFAA.6,.+4		; 0A 64 AA 00
	bf	a.7,.+3		; 0A 70 00
	bf	psw.7,.+4		; 0A 78 1E 00
	bf	0xFEEB.7,.+4		; 0A 78 EB 00
	bf	0xFFC1.7,.+4		; 0A 74 C1 00
; the displacement at 127 and -128 from the next instruction
	bf	a.1,.+3+127		; 0A 10 7F
	bf	a.1,.+3-128		; 0A 10 80
	bf	psw.2,.+4+127	; 0A 28 1E 7F
	bf	0xFE40.3,.+4-128	; 0A 38 40 80
	bf	0xFF40.4,.		; 0A 44 40 FC
	bf	0xFE40,5,!.+4	; 0A 58 40 00
