; expression values through .word and assignments: expected bytes after ';'
	.word	2 + 3 * 4 ^ 1 & 7, 1 | 2 ^ 3 & 4	; 00 07 00 01
	.word	10 - 2 - 3, 100 / 10 / 2, 1 << 2 + 1	; 00 05 00 05 00 08
	.word	0b101, 0o17, 0d99	; 00 05 00 0F 00 63
	.word	0h1F, 0X1f, ^b11	; 00 1F 00 1F 00 03
	.word	^o17, ^q17, ^D99	; 00 0F 00 0F 00 63
	.word	^h1F, ^x1F, $%101	; 00 1F 00 1F 00 05
	.word	$&17, $#99, $@1F	; 00 0F 00 63 00 1F
	.word	10., 'A, "AB	; 00 0A 00 41 41 42
	.word	'\n, "\101\102, '\\	; 00 0A 41 42 00 5C
	.word	-1, ~0x8000, -0x8000	; FF FF 7F FF 80 00
	.word	1 << 16, 1 << 256, 0x8000 >> 15	; 00 00 00 01 00 01
	.word	<0x1234, >0x1234, 0x8000 * 2	; 00 34 00 12 00 00
	.word	0x(10+10), ^d(3*4), 7 % 4 * 3	; 00 20 00 0C 00 09
	.radix	16
	.word	10, 10., ABC	; 00 10 00 0A 0A BC
abc = 7
	.word	abc, 0b101, DEAD	; 00 07 00 05 DE AD
	.radix	8
	.word	17, 10.	; 00 0F 00 0A
	.radix	2
	.word	101	; 00 05
	.radix	d
	.enabl	(csn)
	.word	0x10	; 00 10
	.dsabl	(csn)
x = 2 + 3 * 4
y = x << 2
	.word	x - 1, -x, ~x	; 00 0D FF F2 FF F1
