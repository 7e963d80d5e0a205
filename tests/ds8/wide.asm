; Expected bytes: the 24-bit forms by hand from the DS80C390 supplement to the High-Speed Microcontroller User's Guide (24-bit contiguous mode instruction table); the timed-access writes and every 8051 form from as31.
; There AJMP/ACALL addr19 is a18-a16 in the opcode's bits 7-5, then a15-a8 and a7-a0; LJMP/LCALL addr24 and
; MOV DPTR,#data24 are the opcode and bits 23-16, 15-8, 7-0; the sequence is MOV TA,#0AAh; MOV TA,#55h;
; MOV ACON,#m (TA = C7h, ACON = 9Dh).
	.DS80C390
	.area	CODE (ABS)
	.org	0x000000
; Address mode 2, switched by the timed-access sequence
	.amode	2,1		; 75 C7 AA 75 C7 55 75 9D 02
; ljmp, lcall: opcode and the 24-bit address, high byte first
	ljmp	0x000000	; 02 00 00 00
	ljmp	0x123456	; 02 12 34 56
	ljmp	0xFFFFFF	; 02 FF FF FF
	lcall	0x000000	; 12 00 00 00
	lcall	0xABCDEF	; 12 AB CD EF
	lcall	0xFFFFFF	; 12 FF FF FF
	ljmp	far		; 02 F8 00 10
	lcall	blk1		; 12 08 00 00
; mov dptr,#data24: 0, the maximum, a negative value
	mov	dptr,#0		; 90 00 00 00
	mov	dptr,#0x123456	; 90 12 34 56
	mov	dptr,#0xFFFFFF	; 90 FF FF FF
	mov	dptr,#-1	; 90 FF FF FF
	mov	dptr,#-0x800000	; 90 80 00 00
	MOV	DPTR,#0x7FFFFF	; 90 7F FF FF
; ajmp, acall in block 0 (0x000000-0x07FFFF): every value of a18-a16
	ajmp	0x000000	; 01 00 00
	acall	0x010000	; 31 00 00
	ajmp	0x023456	; 41 34 56
	acall	0x03ABCD	; 71 AB CD
	ajmp	0x045678	; 81 56 78
	acall	0x05FFFF	; B1 FF FF
	ajmp	0x06789A	; C1 78 9A
	acall	0x07FFFF	; F1 FF FF
	ajmp	0x07FFFF	; E1 FF FF
	acall	0x000000	; 11 00 00
	AJMP	0x07FFFE	; E1 FF FE
; The block is that of the next instruction: from the last bytes of block 0 into block 1
	.org	0x07FFFD
	ajmp	0x080000	; 01 00 00
blk1:	acall	0x0FFFFF	; F1 FF FF
	ajmp	blk1		; 01 00 00
	acall	0x0C0000	; 91 00 00
; At the top of memory: both ends of the last block
	.org	0xFFFFF0
	ajmp	0xF80000	; 01 00 00
	acall	0xFFFFFF	; F1 FF FF
	ajmp	0xF9A5A5	; 21 A5 A5
; Every other instruction is the 8051's in every address mode
	.org	0xF80010
far:	sjmp	.		; 80 FE
	mov	a,#0x12		; 74 12
	mov	0x30,0x31	; 85 31 30
	jb	0x20,.		; 20 20 FD
	cjne	a,#1,.		; B4 01 FD
	djnz	r7,.		; DF FE
	jmp	@a+dptr		; 73
	movc	a,@a+dptr	; 93
	movx	@dptr,a		; F0
	inc	dptr		; A3
	push	0xE0		; C0 E0
	ret			; 22
	reti			; 32
; Relative branches at both ends of their range, far above 64K
bk0:	.ds	126
	sjmp	bk0		; 80 80
	sjmp	fw0		; 80 7F
	.ds	127
fw0:
bk1:	.ds	125
	cjne	r0,#0x40,bk1	; B8 40 80
	cjne	r0,#0x40,fw1	; B8 40 7F
	.ds	127
fw1:
bk2:	.ds	126
	djnz	r3,bk2		; DB 80
	djnz	r3,fw2		; DB 7F
	.ds	127
fw2:
; Address modes 1 and 0: the 16-bit forms of the 8051
	.org	0x123400
	.amode	1,1		; 75 C7 AA 75 C7 55 75 9D 01
	ljmp	0x1234		; 02 12 34
	.amode	0,1		; 75 C7 AA 75 C7 55 75 9D 00
	ljmp	0x0000		; 02 00 00
	lcall	0xFFFF		; 12 FF FF
	mov	dptr,#0x55AA	; 90 55 AA
	mov	dptr,#-1	; 90 FF FF
	ajmp	0x123456	; 81 56
	acall	0x1237FF	; F1 FF
	ajmp	0x123000	; 01 00
	acall	blk2		; 91 29
blk2:
; Without a switch value, or with 0, nothing is written
	.amode	2
	ljmp	0x123456	; 02 12 34 56
	.amode	0,0
	ljmp	0x3456		; 02 34 56
	.amode	2,0
	acall	0x100000	; 11 00 00
