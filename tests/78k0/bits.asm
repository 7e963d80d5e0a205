; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables), each line cross-checked with mame's uPD78053 disassembler (disasm.sh qv78k0).
; The bit operations: mov1, and1, or1, xor1, set1, clr1, not1, bt, bf, btclr on A.bit, PSW.bit,
; [HL].bit, saddr.bit and sfr.bit with every bit number, the bit branches at both ends of their range.
	.area	CODE (ABS)
	.org	0x100
; mov1 CY,bit | 61 8C+16b |, | 71 04+16b 1E |, | 71 84+16b |, | 71 04+16b saddr |, | 71 0C+16b sfr |
	mov1	cy,a.0	; 61 8C
	mov1	cy,psw.0	; 71 04 1E
	mov1	cy,[hl].0	; 71 84
	mov1	cy,0xFE20.0	; 71 04 20
	mov1	cy,0xFF20.0	; 71 0C 20
	mov1	cy,a.1	; 61 9C
	mov1	cy,psw.1	; 71 14 1E
	mov1	cy,[hl].1	; 71 94
	mov1	cy,0xFE33.1	; 71 14 33
	mov1	cy,0xFF31.1	; 71 1C 31
	mov1	cy,a.2	; 61 AC
	mov1	cy,psw.2	; 71 24 1E
	mov1	cy,[hl].2	; 71 A4
	mov1	cy,0xFE46.2	; 71 24 46
	mov1	cy,0xFF42.2	; 71 2C 42
	mov1	cy,a.3	; 61 BC
	mov1	cy,psw.3	; 71 34 1E
	mov1	cy,[hl].3	; 71 B4
	mov1	cy,0xFE59.3	; 71 34 59
	mov1	cy,0xFF53.3	; 71 3C 53
	mov1	cy,a.4	; 61 CC
	mov1	cy,psw.4	; 71 44 1E
	mov1	cy,[hl].4	; 71 C4
	mov1	cy,0xFE6C.4	; 71 44 6C
	mov1	cy,0xFF64.4	; 71 4C 64
	mov1	cy,a.5	; 61 DC
	mov1	cy,psw.5	; 71 54 1E
	mov1	cy,[hl].5	; 71 D4
	mov1	cy,0xFE7F.5	; 71 54 7F
	mov1	cy,0xFF75.5	; 71 5C 75
	mov1	cy,a.6	; 61 EC
	mov1	cy,psw.6	; 71 64 1E
	mov1	cy,[hl].6	; 71 E4
	mov1	cy,0xFE92.6	; 71 64 92
	mov1	cy,0xFF86.6	; 71 6C 86
	mov1	cy,a.7	; 61 FC
	mov1	cy,psw.7	; 71 74 1E
	mov1	cy,[hl].7	; 71 F4
	mov1	cy,0xFEA5.7	; 71 74 A5
	mov1	cy,0xFF97.7	; 71 7C 97
; mov1 bit,CY | 61 89+16b |, | 71 01+16b 1E |, | 71 81+16b |, | 71 01+16b saddr |, | 71 09+16b sfr |
	mov1	a.0,cy	; 61 89
	mov1	psw.0,cy	; 71 01 1E
	mov1	[hl].0,cy	; 71 81
	mov1	0xFEA5.0,cy	; 71 01 A5
	mov1	0xFF97.0,cy	; 71 09 97
	mov1	a.1,cy	; 61 99
	mov1	psw.1,cy	; 71 11 1E
	mov1	[hl].1,cy	; 71 91
	mov1	0xFE92.1,cy	; 71 11 92
	mov1	0xFF86.1,cy	; 71 19 86
	mov1	a.2,cy	; 61 A9
	mov1	psw.2,cy	; 71 21 1E
	mov1	[hl].2,cy	; 71 A1
	mov1	0xFE7F.2,cy	; 71 21 7F
	mov1	0xFF75.2,cy	; 71 29 75
	mov1	a.3,cy	; 61 B9
	mov1	psw.3,cy	; 71 31 1E
	mov1	[hl].3,cy	; 71 B1
	mov1	0xFE6C.3,cy	; 71 31 6C
	mov1	0xFF64.3,cy	; 71 39 64
	mov1	a.4,cy	; 61 C9
	mov1	psw.4,cy	; 71 41 1E
	mov1	[hl].4,cy	; 71 C1
	mov1	0xFE59.4,cy	; 71 41 59
	mov1	0xFF53.4,cy	; 71 49 53
	mov1	a.5,cy	; 61 D9
	mov1	psw.5,cy	; 71 51 1E
	mov1	[hl].5,cy	; 71 D1
	mov1	0xFE46.5,cy	; 71 51 46
	mov1	0xFF42.5,cy	; 71 59 42
	mov1	a.6,cy	; 61 E9
	mov1	psw.6,cy	; 71 61 1E
	mov1	[hl].6,cy	; 71 E1
	mov1	0xFE33.6,cy	; 71 61 33
	mov1	0xFF31.6,cy	; 71 69 31
	mov1	a.7,cy	; 61 F9
	mov1	psw.7,cy	; 71 71 1E
	mov1	[hl].7,cy	; 71 F1
	mov1	0xFE20.7,cy	; 71 71 20
	mov1	0xFF20.7,cy	; 71 79 20
; and1 CY,bit | 61 8D+16b |, | 71 05+16b 1E |, | 71 85+16b |, | 71 05+16b saddr |, | 71 0D+16b sfr |
	and1	cy,a.0	; 61 8D
	and1	cy,psw.1	; 71 15 1E
	and1	cy,[hl].2	; 71 A5
	and1	cy,0xFE59.3	; 71 35 59
	and1	cy,0xFF64.4	; 71 4D 64
	and1	cy,a.5	; 61 DD
	and1	cy,psw.6	; 71 65 1E
	and1	cy,[hl].7	; 71 F5
	and1	cy,a.7	; 61 FD
	and1	cy,psw.7	; 71 75 1E
	and1	cy,[hl].7	; 71 F5
	and1	cy,0xFE59.7	; 71 75 59
	and1	cy,0xFF53.7	; 71 7D 53
; or1 CY,bit | 61 8E+16b |, | 71 06+16b 1E |, | 71 86+16b |, | 71 06+16b saddr |, | 71 0E+16b sfr |
	or1	cy,a.0	; 61 8E
	or1	cy,psw.1	; 71 16 1E
	or1	cy,[hl].2	; 71 A6
	or1	cy,0xFE59.3	; 71 36 59
	or1	cy,0xFF64.4	; 71 4E 64
	or1	cy,a.5	; 61 DE
	or1	cy,psw.6	; 71 66 1E
	or1	cy,[hl].7	; 71 F6
	or1	cy,a.7	; 61 FE
	or1	cy,psw.7	; 71 76 1E
	or1	cy,[hl].7	; 71 F6
	or1	cy,0xFE59.7	; 71 76 59
	or1	cy,0xFF53.7	; 71 7E 53
; xor1 CY,bit | 61 8F+16b |, | 71 07+16b 1E |, | 71 87+16b |, | 71 07+16b saddr |, | 71 0F+16b sfr |
	xor1	cy,a.0	; 61 8F
	xor1	cy,psw.1	; 71 17 1E
	xor1	cy,[hl].2	; 71 A7
	xor1	cy,0xFE59.3	; 71 37 59
	xor1	cy,0xFF64.4	; 71 4F 64
	xor1	cy,a.5	; 61 DF
	xor1	cy,psw.6	; 71 67 1E
	xor1	cy,[hl].7	; 71 F7
	xor1	cy,a.7	; 61 FF
	xor1	cy,psw.7	; 71 77 1E
	xor1	cy,[hl].7	; 71 F7
	xor1	cy,0xFE59.7	; 71 77 59
	xor1	cy,0xFF53.7	; 71 7F 53
; set1 CY | 20 |, bit | 61 8A+16b |, | 0A+16b 1E |, | 71 82+16b |, | 0A+16b saddr |, | 71 0A+16b sfr |
	set1	cy		; 20
	set1	a.0	; 61 8A
	set1	psw.0	; 0A 1E
	set1	[hl].0	; 71 82
	set1	0xFE33.0	; 0A 33
	set1	0xFF31.0	; 71 0A 31
	set1	a.1	; 61 9A
	set1	psw.1	; 1A 1E
	set1	[hl].1	; 71 92
	set1	0xFE46.1	; 1A 46
	set1	0xFF42.1	; 71 1A 42
	set1	a.2	; 61 AA
	set1	psw.2	; 2A 1E
	set1	[hl].2	; 71 A2
	set1	0xFE59.2	; 2A 59
	set1	0xFF53.2	; 71 2A 53
	set1	a.3	; 61 BA
	set1	psw.3	; 3A 1E
	set1	[hl].3	; 71 B2
	set1	0xFE6C.3	; 3A 6C
	set1	0xFF64.3	; 71 3A 64
	set1	a.4	; 61 CA
	set1	psw.4	; 4A 1E
	set1	[hl].4	; 71 C2
	set1	0xFE7F.4	; 4A 7F
	set1	0xFF75.4	; 71 4A 75
	set1	a.5	; 61 DA
	set1	psw.5	; 5A 1E
	set1	[hl].5	; 71 D2
	set1	0xFE92.5	; 5A 92
	set1	0xFF86.5	; 71 5A 86
	set1	a.6	; 61 EA
	set1	psw.6	; 6A 1E
	set1	[hl].6	; 71 E2
	set1	0xFEA5.6	; 6A A5
	set1	0xFF97.6	; 71 6A 97
	set1	a.7	; 61 FA
	set1	psw.7	; 7A 1E
	set1	[hl].7	; 71 F2
	set1	0xFEB8.7	; 7A B8
	set1	0xFFA8.7	; 71 7A A8
; clr1 CY | 21 |, bit | 61 8B+16b |, | 0B+16b 1E |, | 71 83+16b |, | 0B+16b saddr |, | 71 0B+16b sfr |
	clr1	cy		; 21
	clr1	a.0	; 61 8B
	clr1	psw.0	; 0B 1E
	clr1	[hl].0	; 71 83
	clr1	0xFE33.0	; 0B 33
	clr1	0xFF31.0	; 71 0B 31
	clr1	a.1	; 61 9B
	clr1	psw.1	; 1B 1E
	clr1	[hl].1	; 71 93
	clr1	0xFE46.1	; 1B 46
	clr1	0xFF42.1	; 71 1B 42
	clr1	a.2	; 61 AB
	clr1	psw.2	; 2B 1E
	clr1	[hl].2	; 71 A3
	clr1	0xFE59.2	; 2B 59
	clr1	0xFF53.2	; 71 2B 53
	clr1	a.3	; 61 BB
	clr1	psw.3	; 3B 1E
	clr1	[hl].3	; 71 B3
	clr1	0xFE6C.3	; 3B 6C
	clr1	0xFF64.3	; 71 3B 64
	clr1	a.4	; 61 CB
	clr1	psw.4	; 4B 1E
	clr1	[hl].4	; 71 C3
	clr1	0xFE7F.4	; 4B 7F
	clr1	0xFF75.4	; 71 4B 75
	clr1	a.5	; 61 DB
	clr1	psw.5	; 5B 1E
	clr1	[hl].5	; 71 D3
	clr1	0xFE92.5	; 5B 92
	clr1	0xFF86.5	; 71 5B 86
	clr1	a.6	; 61 EB
	clr1	psw.6	; 6B 1E
	clr1	[hl].6	; 71 E3
	clr1	0xFEA5.6	; 6B A5
	clr1	0xFF97.6	; 71 6B 97
	clr1	a.7	; 61 FB
	clr1	psw.7	; 7B 1E
	clr1	[hl].7	; 71 F3
	clr1	0xFEB8.7	; 7B B8
	clr1	0xFFA8.7	; 71 7B A8
; saddr 0xFF00-0xFF1F (.saddr in force), the byte,bit form, a bit number as an immediate
	set1	0xFF10.1	; 1A 10
	clr1	0xFE20,3	; 3B 20
	set1	0xFF30,#7	; 71 7A 30
	mov1	cy,[hl],#2	; 71 A4
; not1 CY | 01 |
	not1	cy		; 01
; bt bit,$addr: the bytes of the bit form, then the displacement from the next instruction
	bt	a.0,.+3+0	; 31 0E 00
	bt	psw.0,.+3+127	; 8C 1E 7F
	bt	[hl].0,.+3-128	; 31 86 80
	bt	0xFE20.0,.+3-1	; 8C 20 FF
	bt	0xFF20.0,.+4+5	; 31 06 20 05
	bt	a.1,.+3+127	; 31 1E 7F
	bt	psw.1,.+3-128	; 9C 1E 80
	bt	[hl].1,.+3-1	; 31 96 FF
	bt	0xFE33.1,.+3+5	; 9C 33 05
	bt	0xFF31.1,.+4+64	; 31 16 31 40
	bt	a.2,.+3-128	; 31 2E 80
	bt	psw.2,.+3-1	; AC 1E FF
	bt	[hl].2,.+3+5	; 31 A6 05
	bt	0xFE46.2,.+3+64	; AC 46 40
	bt	0xFF42.2,.+4-64	; 31 26 42 C0
	bt	a.3,.+3-1	; 31 3E FF
	bt	psw.3,.+3+5	; BC 1E 05
	bt	[hl].3,.+3+64	; 31 B6 40
	bt	0xFE59.3,.+3-64	; BC 59 C0
	bt	0xFF53.3,.+4+16	; 31 36 53 10
	bt	a.4,.+3+5	; 31 4E 05
	bt	psw.4,.+3+64	; CC 1E 40
	bt	[hl].4,.+3-64	; 31 C6 C0
	bt	0xFE6C.4,.+3+16	; CC 6C 10
	bt	0xFF64.4,.+4+0	; 31 46 64 00
	bt	a.5,.+3+64	; 31 5E 40
	bt	psw.5,.+3-64	; DC 1E C0
	bt	[hl].5,.+3+16	; 31 D6 10
	bt	0xFE7F.5,.+3+0	; DC 7F 00
	bt	0xFF75.5,.+4+127	; 31 56 75 7F
	bt	a.6,.+3-64	; 31 6E C0
	bt	psw.6,.+3+16	; EC 1E 10
	bt	[hl].6,.+3+0	; 31 E6 00
	bt	0xFE92.6,.+3+127	; EC 92 7F
	bt	0xFF86.6,.+4-128	; 31 66 86 80
	bt	a.7,.+3+16	; 31 7E 10
	bt	psw.7,.+3+0	; FC 1E 00
	bt	[hl].7,.+3+127	; 31 F6 7F
	bt	0xFEA5.7,.+3-128	; FC A5 80
	bt	0xFF97.7,.+4-1	; 31 76 97 FF
; bf bit,$addr: the bytes of the bit form, then the displacement from the next instruction
	bf	a.0,.+3+0	; 31 0F 00
	bf	psw.0,.+4+127	; 31 03 1E 7F
	bf	[hl].0,.+3-128	; 31 87 80
	bf	0xFE20.0,.+4-1	; 31 03 20 FF
	bf	0xFF20.0,.+4+5	; 31 07 20 05
	bf	a.1,.+3+127	; 31 1F 7F
	bf	psw.1,.+4-128	; 31 13 1E 80
	bf	[hl].1,.+3-1	; 31 97 FF
	bf	0xFE33.1,.+4+5	; 31 13 33 05
	bf	0xFF31.1,.+4+64	; 31 17 31 40
	bf	a.2,.+3-128	; 31 2F 80
	bf	psw.2,.+4-1	; 31 23 1E FF
	bf	[hl].2,.+3+5	; 31 A7 05
	bf	0xFE46.2,.+4+64	; 31 23 46 40
	bf	0xFF42.2,.+4-64	; 31 27 42 C0
	bf	a.3,.+3-1	; 31 3F FF
	bf	psw.3,.+4+5	; 31 33 1E 05
	bf	[hl].3,.+3+64	; 31 B7 40
	bf	0xFE59.3,.+4-64	; 31 33 59 C0
	bf	0xFF53.3,.+4+16	; 31 37 53 10
	bf	a.4,.+3+5	; 31 4F 05
	bf	psw.4,.+4+64	; 31 43 1E 40
	bf	[hl].4,.+3-64	; 31 C7 C0
	bf	0xFE6C.4,.+4+16	; 31 43 6C 10
	bf	0xFF64.4,.+4+0	; 31 47 64 00
	bf	a.5,.+3+64	; 31 5F 40
	bf	psw.5,.+4-64	; 31 53 1E C0
	bf	[hl].5,.+3+16	; 31 D7 10
	bf	0xFE7F.5,.+4+0	; 31 53 7F 00
	bf	0xFF75.5,.+4+127	; 31 57 75 7F
	bf	a.6,.+3-64	; 31 6F C0
	bf	psw.6,.+4+16	; 31 63 1E 10
	bf	[hl].6,.+3+0	; 31 E7 00
	bf	0xFE92.6,.+4+127	; 31 63 92 7F
	bf	0xFF86.6,.+4-128	; 31 67 86 80
	bf	a.7,.+3+16	; 31 7F 10
	bf	psw.7,.+4+0	; 31 73 1E 00
	bf	[hl].7,.+3+127	; 31 F7 7F
	bf	0xFEA5.7,.+4-128	; 31 73 A5 80
	bf	0xFF97.7,.+4-1	; 31 77 97 FF
; btclr bit,$addr: the bytes of the bit form, then the displacement from the next instruction
	btclr	a.0,.+3+0	; 31 0D 00
	btclr	psw.0,.+4+127	; 31 01 1E 7F
	btclr	[hl].0,.+3-128	; 31 85 80
	btclr	0xFE20.0,.+4-1	; 31 01 20 FF
	btclr	0xFF20.0,.+4+5	; 31 05 20 05
	btclr	a.1,.+3+127	; 31 1D 7F
	btclr	psw.1,.+4-128	; 31 11 1E 80
	btclr	[hl].1,.+3-1	; 31 95 FF
	btclr	0xFE33.1,.+4+5	; 31 11 33 05
	btclr	0xFF31.1,.+4+64	; 31 15 31 40
	btclr	a.2,.+3-128	; 31 2D 80
	btclr	psw.2,.+4-1	; 31 21 1E FF
	btclr	[hl].2,.+3+5	; 31 A5 05
	btclr	0xFE46.2,.+4+64	; 31 21 46 40
	btclr	0xFF42.2,.+4-64	; 31 25 42 C0
	btclr	a.3,.+3-1	; 31 3D FF
	btclr	psw.3,.+4+5	; 31 31 1E 05
	btclr	[hl].3,.+3+64	; 31 B5 40
	btclr	0xFE59.3,.+4-64	; 31 31 59 C0
	btclr	0xFF53.3,.+4+16	; 31 35 53 10
	btclr	a.4,.+3+5	; 31 4D 05
	btclr	psw.4,.+4+64	; 31 41 1E 40
	btclr	[hl].4,.+3-64	; 31 C5 C0
	btclr	0xFE6C.4,.+4+16	; 31 41 6C 10
	btclr	0xFF64.4,.+4+0	; 31 45 64 00
	btclr	a.5,.+3+64	; 31 5D 40
	btclr	psw.5,.+4-64	; 31 51 1E C0
	btclr	[hl].5,.+3+16	; 31 D5 10
	btclr	0xFE7F.5,.+4+0	; 31 51 7F 00
	btclr	0xFF75.5,.+4+127	; 31 55 75 7F
	btclr	a.6,.+3-64	; 31 6D C0
	btclr	psw.6,.+4+16	; 31 61 1E 10
	btclr	[hl].6,.+3+0	; 31 E5 00
	btclr	0xFE92.6,.+4+127	; 31 61 92 7F
	btclr	0xFF86.6,.+4-128	; 31 65 86 80
	btclr	a.7,.+3+16	; 31 7D 10
	btclr	psw.7,.+4+0	; 31 71 1E 00
	btclr	[hl].7,.+3+127	; 31 F5 7F
	btclr	0xFEA5.7,.+4-128	; 31 71 A5 80
	btclr	0xFF97.7,.+4-1	; 31 75 97 FF
