; Each restricted instruction on a device that lacks it: 'o' with the message, and the
; instruction still written. Expected bytes: avr-as -mmcu=avr6 (linked, -Ttext=0).
	.32bit
top:
	.AT90S1200
	ijmp	; 09 94			= !o IJMP not supported by this device.
	icall	; 09 95			= !o ICALL not supported by this device.
	break	; 98 95			= !o BREAK not supported by this device.
	adiw	r24, 1	; 01 96			= !o ADIW and SBIW are not supported by this device.
	sbiw	r30, 63	; FF 97			= !o ADIW and SBIW are not supported by this device.
	lpm	; C8 95			= !o LPM not supported by this device.
	ld	r0, z	; 00 80
	st	z, r0	; 00 82
	.ATtiny10
	push	r0	; 0F 92			= !o Not supported by this device.
	pop	r31	; FF 91			= !o Not supported by this device.
	ld	r1, x	; 1C 90			= !o LD not supported by this device.
	ld	r2, x+	; 2D 90			= !o LD not supported by this device.
	ld	r3, -x	; 3E 90			= !o LD not supported by this device.
	lpm	; C8 95			= !o LPM not supported by this device.
	.ATtiny11
	ld	r4, y	; 48 80			= !o LD not supported by this device.
	ld	r5, y+	; 59 90			= !o LD not supported by this device.
	ld	r6, -y	; 6A 90			= !o LD not supported by this device.
	ld	r7, z+	; 71 90			= !o LD not supported by this device.
	ld	r8, -z	; 82 90			= !o LD not supported by this device.
	lpm	; C8 95			= !o LPM not supported by this device.
	.ATtiny12
	st	x, r9	; 9C 92			= !o ST not supported by this device.
	st	x+, r10	; AD 92			= !o ST not supported by this device.
	st	-x, r11	; BE 92			= !o ST not supported by this device.
	st	y, r12	; C8 82			= !o ST not supported by this device.
	st	y+, r13	; D9 92			= !o ST not supported by this device.
	st	-y, r14	; EA 92			= !o ST not supported by this device.
	st	z+, r15	; F1 92			= !o ST not supported by this device.
	st	-z, r16	; 02 93			= !o ST not supported by this device.
	lpm	; C8 95			= !o LPM not supported by this device.
	.ATtiny15
	ldd	r17, y+1	; 19 81			= !o LDD not supported by this device.
	ldd	r18, z+63	; 27 AD			= !o LDD not supported by this device.
	std	y+2, r19	; 3A 83			= !o STD not supported by this device.
	std	z+0, r20	; 40 83			= !o STD not supported by this device.
	.ATtiny28
	lds	r21, 0x100	; 50 91 00 01			= !o LDS not supported by this device.
	sts	0x100, r22	; 60 93 00 01			= !o STS not supported by this device.
	icall	; 09 95			= !o ICALL not supported by this device.
	.AT90S2313
	jmp	0x100	; 0C 94 00 01			= !o JMP not supported by this device.
	call	0x100	; 0E 94 00 01			= !o JMP not supported by this device.
	movw	r0, r2	; 01 01			= !o MOVW Rd,Rs not supported by this device.
	lpm	r0, z	; 04 90			= !o LPM not supported by this device.
	.AT90S8515
	lpm	r1, z+	; 15 90			= !o LPM not supported by this device.
	call	0	; 0E 94 00 00			= !o JMP not supported by this device.
	.AT90C8534
	movw	r4, r6	; 23 01			= !o MOVW Rd,Rs not supported by this device.
	.ATtiny22
	jmp	0x3FFFFF	; FD 95 FF FF			= !o JMP not supported by this device.
	.ATmega103
	spm	; E8 95			= !o SPM not supported by this device.
	mul	r0, r1	; 01 9C			= !o MUL Rd,Rs not supported by this device.
	muls	r16, r17	; 01 02			= !o MULS Rd,Rr not supported by this device.
	mulsu	r16, r17	; 01 03			= !o FMUL Rd,Rr not supported by this device.
	fmul	r18, r19	; 2B 03			= !o FMUL Rd,Rr not supported by this device.
	fmuls	r20, r21	; C5 03			= !o FMUL Rd,Rr not supported by this device.
	fmulsu	r22, r23	; EF 03			= !o FMUL Rd,Rr not supported by this device.
	eicall	; 19 95			= !o EICALL not supported by this device.
	elpm	; D8 95			= !o ELPM not supported by this device.
	jmp	0x100	; 0C 94 00 01
	movw	r0, r2	; 01 01
	.ATmega603
	mul	r2, r3	; 23 9C			= !o MUL Rd,Rs not supported by this device.
	.AT90S4433
	spm	; E8 95			= !o SPM not supported by this device.
	.ATmega163
	eicall	; 19 95			= !o EICALL not supported by this device.
	elpm	; D8 95			= !o ELPM not supported by this device.
	eijmp	; 19 94			= !o EIJMP not supported by this device.
	elpm	r0, z	; 06 90			= !o ELPM not supported by this device.
	spm	; E8 95
	mul	r0, r1	; 01 9C
	.ATmega161
	eijmp	; 19 94			= !o EIJMP not supported by this device.
	elpm	r1, z+	; 17 90			= !o ELPM not supported by this device.
	eicall	; 19 95
	elpm	; D8 95
fin:	.word	fin	; 4A 00			= fin: .word (fin - top) / 2
