; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy;
; .__.CPU. is the device index of the device table (AT90SXXXX 1 ... ATtiny28 22).
; Each restricted instruction on a device that has it: nothing is refused here.
	.32bit
; The generic device has every instruction.
	.AT90SXXXX
	.word	.__.CPU.	; 01 00			= .word 1
	ijmp	; 09 94
	icall	; 09 95
	break	; 98 95
	adiw	r24, 1	; 01 96
	sbiw	r24, 1	; 01 97
	push	r0	; 0F 92
	pop	r0	; 0F 90
	ld	r0, x	; 0C 90
	ld	r0, y+	; 09 90
	st	-x, r0	; 0E 92
	st	y, r0	; 08 82
	ldd	r0, y+1	; 09 80
	std	z+1, r0	; 01 82
	lds	r0, 0x60	; 00 90 60 00
	sts	0x60, r0	; 00 92 60 00
	lpm	; C8 95
	jmp	0x100	; 0C 94 00 01
	call	0x100	; 0E 94 00 01
	movw	r0, r2	; 01 01
	lpm	r0, z	; 04 90
	spm	; E8 95
	mul	r0, r1	; 01 9C
	muls	r16, r17	; 01 02
	mulsu	r16, r17	; 01 03
	fmul	r16, r17	; 09 03
	fmuls	r16, r17	; 81 03
	fmulsu	r16, r17	; 89 03
	eicall	; 19 95
	elpm	; D8 95
	eijmp	; 19 94
	elpm	r0, z+	; 07 90
; The small devices keep the Z pointer.
	.AT90S1200
	.word	.__.CPU.	; 02 00			= .word 2
	ld	r0, z	; 00 80
	st	z, r0	; 00 82
	.ATtiny28
	ld	r31, Z	; F0 81
; Devices with a stack, X and Y, but no extended instructions.
	.AT90S2313
	.word	.__.CPU.	; 03 00			= .word 3
	ijmp	; 09 94
	icall	; 09 95
	break	; 98 95
	adiw	r26, 2	; 12 96
	sbiw	r28, 3	; 23 97
	push	r1	; 1F 92
	pop	r2	; 2F 90
	ld	r3, -x	; 3E 90
	ld	r4, -y	; 4A 90
	st	x+, r5	; 5D 92
	st	y+, r6	; 69 92
	ldd	r7, z+2	; 72 80
	std	y+3, r8	; 8B 82
	lds	r9, 0x61	; 90 90 61 00
	sts	0x61, r10	; A0 92 61 00
	lpm	; C8 95
	.AT90S8535
	.word	.__.CPU.	; 0C 00			= .word 12
	push	r11	; BF 92
	ld	r12, x+	; CD 90
; lpm without operands on the ATtiny15, which has no stack.
	.ATtiny15
	.word	.__.CPU.	; 14 00			= .word 20
	lpm	; C8 95
	ld	r13, z	; D0 80
; The ATmega103 and ATmega603: jmp, call, movw, lpm Rd,Z.
	.ATmega103
	.word	.__.CPU.	; 0D 00			= .word 13
	jmp	0x3FFFFF	; FD 95 FF FF
	call	0x12345	; 0F 94 45 23
	movw	r30, r28	; FE 01
	lpm	r14, z	; E4 90
	lpm	r15, z+	; F5 90
	.ATmega603
	.word	.__.CPU.	; 0E 00			= .word 14
	jmp	0	; 0C 94 00 00
	movw	r2, r4	; 12 01
	lpm	r1, z+	; 15 90
; The ATmega163: spm and the multiplications.
	.ATmega163
	.word	.__.CPU.	; 10 00			= .word 16
	spm	; E8 95
	mul	r31, r30	; FE 9F
	muls	r31, r30	; FE 02
	mulsu	r23, r22	; 76 03
	fmul	r23, r22	; 7E 03
	fmuls	r23, r22	; F6 03
	fmulsu	r23, r22	; FE 03
	call	0	; 0E 94 00 00
; The ATmega161 also has eicall and elpm without operands.
	.ATmega161
	.word	.__.CPU.	; 0F 00			= .word 15
	eicall	; 19 95
	elpm	; D8 95
	spm	; E8 95
	mul	r1, r2	; 12 9C
	movw	r6, r8	; 34 01
	jmp	0x2000	; 0C 94 00 20
