; A value that abandons .int32 must not leave the 4-byte width (65536 then overflows with -v);
; a cut index expression that abandons the line must leave the line whole (listed with -b).
	.int32	(1+
	.word	65536
	clr	2+(3(r1)
