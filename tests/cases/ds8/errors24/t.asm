; Bad lines at width 3: each gives its letter and message; bytes after ';' (-- for none) by hand.
	.DS80C390
	.area	CODE (ABS)
	.org	0x07FFF0
; The width is locked at 24 bits by the DS80C390; 24 bits again is accepted
	.24bit
	.16bit
; Address mode 2: ajmp/acall one past the 512K block of the next instruction, both ways
	.amode	2
	ajmp	0x080000	; 01 00 00
	.org	0x080000
	acall	0x07FFFF	; F1 FF FF
	ajmp	0x100000	; 01 00 00
; Relative branches one past their range, far above 64K
	.org	0x120000
bk:	.ds	127
	sjmp	bk		; 80 7F
	sjmp	.+130		; 80 80
	djnz	r1,bk		; D9 7B
	cjne	a,#1,.+131	; B4 01 80
; Address mode 0: 16-bit targets, and the 2K block of ajmp/acall
	.amode	0
	ljmp	0x010000	; 02 00 00
	lcall	0xFFFFFF	; 12 FF FF
	ajmp	0x120800	; 01 00
	acall	0x11FFFF	; F1 FF
