; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables): set1 saddr.bit | 0A 0A+16b saddr |, set1 A.bit | 0A 02+16b |, set1 [HL].bit | 0A 0E+16b |, clr1 saddr.bit | 0A 8A+16b saddr |, bt PSW.bit | 0A 88+16b 1E rel |.
; Bit operands whose byte part or bit number is a symbol with points in its name, defined before
; and after use, and constants: where several points could split the operand, the split whose two
; parts are both a register or defined symbol wins, else the one side that is, else the longer.
; The registers that count on the left are A, PSW and [HL] only.
	.area	CODE (ABS)
	.org	0x100
my.flag = 0xFE40
b.three = 3
pp.q = 0xFE70
q.7 = 2
bitno = 5
x.k = 0xFE50
k.m = 1
m = 6
	set1	my.flag.3	; 0A 3A 40
	set1	0xFE30.bitno	; 0A 5A 30
	set1	0xFE30.b.three	; 0A 3A 30
	set1	my.flag.b.three	; 0A 3A 40
	set1	a.b.three	; 0A 32
	set1	[hl].b.three	; 0A 3E
	bt	psw.b.three,.+4	; 0A B8 1E 00
	set1	pp.q.7		; 0A 7A 70
	set1	0xFE70.q.7	; 0A 2A 70
	set1	my.flag.bitno	; 0A 5A 40
; X on the left is no bit register here: x.k and m split at the second point
	set1	x.k.m		; 0A 6A 50
	clr1	x.k.k.m		; 0A 9A 50
; defined after use: the sizing pass already knows them
	set1	late.flag.2	; 0A 2A 60
	set1	0xFE31.late.bit	; 0A 4A 31
	clr1	late.flag.late.bit	; 0A CA 60
late.flag = 0xFE60
late.bit = 4
