; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables): set1 saddr.bit | 0A+16b saddr |, set1 A.bit | 61 8A+16b |, set1 [HL].bit | 71 82+16b |, bt PSW.bit | 8C+16b 1E rel |.
; Bit operands whose byte part or bit number is a symbol with points in its name, defined before
; and after use, and constants: where several points could split the operand, the split whose two
; parts are both a register or defined symbol wins, else the one side that is, else the longer.
	.area	CODE (ABS)
	.org	0x100
my.flag = 0xFE40
b.three = 3
pp.q = 0xFE70
q.7 = 2
bitno = 5
	set1	my.flag.3	; 3A 40
	set1	0xFE30.bitno	; 5A 30
	set1	0xFE30.b.three	; 3A 30
	set1	my.flag.b.three	; 3A 40
	set1	a.b.three	; 61 BA
	set1	[hl].b.three	; 71 B2
	bt	psw.b.three,.+3	; BC 1E 00
	set1	pp.q.7		; 7A 70
	set1	0xFE70.q.7	; 2A 70
	set1	my.flag.bitno	; 5A 40
; defined after use: the sizing pass already knows them
	set1	late.flag.2	; 2A 60
	set1	0xFE31.late.bit	; 4A 31
	clr1	late.flag.late.bit	; 4B 60
late.flag = 0xFE60
late.bit = 4
