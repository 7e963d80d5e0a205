; Expected words: an exact calculation of the FP11 format (0.1f times a power of two, the
; fraction rounded half up at the first bit below the kept ones, or truncated with fpt) and the
; DEC Radix-50 code (code1 * 1600 + code2 * 40 + code3), both by the script that wrote this file;
; words low byte first, in the octal listing. Overflow and underflow are in tests/cases/pdp11/flt.
	.area	C (ABS)
	.flt1	1.0	; 200 100
	.flt2	1.0	; 200 100 000 000
	.flt4	1.0	; 200 100 000 000 000 000 000 000
	.flt1	-1.0	; 200 300
	.flt2	-1.0	; 200 300 000 000
	.flt1	0	; 000 000
	.flt2	0	; 000 000 000 000
	.flt4	0	; 000 000 000 000 000 000 000 000
	.flt1	0.1	; 315 076
	.flt2	0.1	; 314 076 315 314
	.flt4	0.1	; 314 076 314 314 314 314 315 314
	.flt1	0.5	; 000 100
	.flt1	2.0	; 000 101
	.flt1	0.99999	; 200 100
	.flt1	255.9	; 200 104
	.flt2	1.5	; 300 100 000 000
	.flt2	-2.5	; 040 301 000 000
	.flt2	123456789	; 353 115 243 171
	.flt4	1E10	; 025 121 371 002 000 000 000 000
	.flt4	3.14159265358979323846	; 111 101 332 017 041 242 302 150
	.flt2	1E38	; 226 177 231 166
	.flt2	1E-38	; 131 001 335 307
	.flt2	+7.25E+2	; 065 105 000 100
	.flt1	.125	; 000 077
	.flt2	12E-1	; 231 100 232 231
	.flt16	1.0,2.0	; 200 100 000 101
	.flt32	0.5	; 000 100 000 000
	.flt64	-1.0	; 200 300 000 000 000 000 000 000
	.enabl	(fpt)
	.flt1	0.1	; 314 076
	.flt2	0.1	; 314 076 314 314
	.flt1	0.99999	; 177 100
	.dsabl	(fpt)

; ^F: the first word of a literal, as an expression term and an immediate.
	.word	^F1.5	; 300 100
	.word	^F-2.0+1	; 001 301
	mov	#^F0.1,r0	; 300 025 315 076

; RAD50: blank 0, A-Z 1-26, $ 27, . 28, 0-9 30-39, (expr) its value.
	.rad50	/ABC/	; 223 006
	.rad50	/DEF/	; 316 031
	.rad50	/GHI/	; 011 055
	.rad50	/JKL/	; 104 100
	.rad50	/MNO/	; 177 123
	.rad50	/PQR/	; 272 146
	.rad50	/STU/	; 365 171
	.rad50	/VWX/	; 060 215
	.rad50	/YZ$/	; 153 240
	.rad50	/.01/	; 317 263
	.rad50	/234/	; 112 315
	.rad50	/567/	; 205 340
	.rad50	/89 /	; 230 363
	.rad50	/ABC/	; 223 006
	.rad50	/AB/	; 220 006
	.rad50	/ABCDEFG/	; 223 006 316 031 300 053
	.rad50	/A(29)B/	; 312 012
	.rad50	"X(3+4)",/Y/	; 030 227 100 234
	mov	#^RABC,r0	; 300 025 223 006
	mov	#^R/Z$/,r1	; 301 025 270 246
