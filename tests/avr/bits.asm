; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; Bit operations on registers, I/O ports and the status register, bit numbers 0-7.
	.16bit
; bclr, bset s
	bclr	0	; 88 94
	bclr	7	; F8 94
	bclr	#3	; B8 94
	bset	0	; 08 94
	bset	7	; 78 94
	bset	5	; 58 94
; bld, bst Rd,b
	bld	r0, 0	; 00 F8
	bld	r31, 7	; F7 F9
	bld	r16, 4	; 04 F9
	bst	r0, 0	; 00 FA
	bst	r31, 7	; F7 FB
	bst	r1, 2	; 12 FA
; sbrc, sbrs Rd,b
	sbrc	r0, 0	; 00 FC
	sbrc	r31, 7	; F7 FD
	sbrc	r17, 3	; 13 FD
	sbrs	r0, 0	; 00 FE
	sbrs	r31, 7	; F7 FF
	sbrs	r9, 6	; 96 FE
; cbi, sbi, sbic, sbis A,b with A 0-31
	cbi	0, 0	; 00 98
	cbi	31, 7	; FF 98
	cbi	0x10, 1	; 81 98
	cbi	#0x0F, 6	; 7E 98
	sbi	0, 0	; 00 9A
	sbi	31, 7	; FF 9A
	sbi	0x18, 2	; C2 9A
	sbic	0, 0	; 00 99
	sbic	31, 7	; FF 99
	sbic	0x05, 5	; 2D 99
	sbis	0, 0	; 00 9B
	sbis	31, 7	; FF 9B
	sbis	0x16, 4	; B4 9B
; Status flags set and cleared
	sec	; 08 94
	sez	; 18 94
	sen	; 28 94
	sev	; 38 94
	ses	; 48 94
	seh	; 58 94
	set	; 68 94
	sei	; 78 94
	clc	; 88 94
	clz	; 98 94
	cln	; A8 94
	clv	; B8 94
	cls	; C8 94
	clh	; D8 94
	clt	; E8 94
	cli	; F8 94
