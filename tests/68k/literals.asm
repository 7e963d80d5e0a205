; Expected bytes: by hand from the literal formats (IEEE single and double, the 16-bit format
; as the top half of a single, the 96-bit extended with its zero word and explicit integer bit,
; the 68881 packed-decimal real: sign and exponent sign, three exponent digits, the integer digit,
; sixteen fraction digits) and from the engine's steps for the truncated rows (.enabl (fpt)).
	.flt32	1.0                      ; 3F 80 00 00
	.flt32	-2.5                     ; C0 20 00 00
	.flt16	1.0                      ; 3F 80
	.flt16	-0                       ; 80 00
	.flt64	0.1                      ; 3F B9 99 99 99 99 99 9A
	.flt96	1.0                      ; 3F FF 00 00 80 00 00 00 00 00 00 00
	.flt32	1e-50                    ; 00 00 00 00
	.flt32	1e-45                    ; 00 00 00 01
	.flt32	1.5, +0.5,-1             ; 3F C0 00 00 3F 00 00 00 BF 80 00 00
; A digit past the 28 significant ones lowers no exponent; one before the point raises it.
	.flt32	0.1000000000000000000000000000000001 ; 3D CC CC CD
	.flt32	10000000000000000000000000000000     ; 72 FC 6F 7C
	.enabl	(fpt)
	.flt64	0.1                      ; 3F B9 99 99 99 99 99 99
	.flt32	1.0                      ; 3F 7F FF FF
	.flt32	1                        ; 3F 80 00 00
	.dsabl	(fpt)
; Floating-point immediates of integer instructions: a word takes the 16-bit format, a long
; the single.
	move.w	#^f1.5,d0                ; 30 3C 3F C0
	move.l	#^F-2.5,d1               ; 22 3C C0 20 00 00
; Packed decimal: the exponent from the point's place and the written exponent.
	.fltpk	1.5                      ; 00 00 00 01 50 00 00 00 00 00 00 00
	.fltpk	0.05                     ; 40 02 00 05 00 00 00 00 00 00 00 00
	.fltpk	123.456e2                ; 00 04 00 01 23 45 60 00 00 00 00 00
	.fltpk	-0.000123E-5             ; C0 09 00 01 23 00 00 00 00 00 00 00
	.fltpk	12345678901234567890     ; 00 19 00 01 23 45 67 89 01 23 45 67
	.fltpk	0                        ; 00 00 00 00 00 00 00 00 00 00 00 00
	.fltpk	1.25e-999                ; 49 99 00 01 25 00 00 00 00 00 00 00
	.fltpk	1.25e-1000               ; 49 99 00 00 12 50 00 00 00 00 00 00
	.fltpk	-1.25e-1015              ; C9 99 00 00 00 00 00 00 00 00 00 01
	.fltpk	9.87654321e999           ; 09 99 00 09 87 65 43 21 00 00 00 00
; 64-bit integers in every radix prefix; the default radix is 10.
	.qword	-1                       ; FF FF FF FF FF FF FF FF
	.qword	+5                       ; 00 00 00 00 00 00 00 05
	.qword	12                       ; 00 00 00 00 00 00 00 0C
	.qword	0b101                    ; 00 00 00 00 00 00 00 05
	.qword	0B11                     ; 00 00 00 00 00 00 00 03
	.qword	0d99                     ; 00 00 00 00 00 00 00 63
	.qword	0D10                     ; 00 00 00 00 00 00 00 0A
	.qword	0h1F                     ; 00 00 00 00 00 00 00 1F
	.qword	0H1f                     ; 00 00 00 00 00 00 00 1F
	.qword	0x123456789ABCDEF0       ; 12 34 56 78 9A BC DE F0
	.qword	0X1F                     ; 00 00 00 00 00 00 00 1F
	.qword	0o17                     ; 00 00 00 00 00 00 00 0F
	.qword	0O17                     ; 00 00 00 00 00 00 00 0F
	.qword	0q17                     ; 00 00 00 00 00 00 00 0F
	.qword	0Q777                    ; 00 00 00 00 00 00 01 FF
	.qword	$#10                     ; 00 00 00 00 00 00 00 0A
	.qword	$%101                    ; 00 00 00 00 00 00 00 05
	.qword	$&17                     ; 00 00 00 00 00 00 00 0F
	.qword	$@1F                     ; 00 00 00 00 00 00 00 1F
	.qword	0xFFFFFFFFFFFFFFFFFF     ; FF FF FF FF FF FF FF FF
	.qword	-0x8000000000000000      ; 80 00 00 00 00 00 00 00
	.qword	18446744073709551615     ; FF FF FF FF FF FF FF FF
	.radix	16
	.qword	12, 12.                  ; 00 00 00 00 00 00 00 12 00 00 00 00 00 00 00 0C
	.radix	8
	.qword	17                       ; 00 00 00 00 00 00 00 0F
