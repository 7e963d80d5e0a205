; The device and the width selected in pass 0 stay selected in the later passes, and every pass
; writes the same words: no label moves (no 'p'), and the words that hold labels match.
; Expected bytes: avr-as -mmcu=avr6 (linked, -Ttext=0).
top:	.word	fin	; 0E 00			= top: .word (fin - top) / 2
	push	r0	; 0F 92
	ld	r0, x+	; 0D 90
	jmp	fin	; 0C 94 0E 00
	.AT90S1200
	push	r1	; 1F 92			= !o Not supported by this device.
	ld	r2, -y	; 2A 90			= !o LD not supported by this device.
	lpm	r0, 5		; !oa LPM not supported by this device. ~ Second argument must be Z or Z+.
	movw	r0, r2	; 01 01			= !o MOVW Rd,Rs not supported by this device.
mid:	.word	mid	; 08 00			= mid: .word (mid - top) / 2
	rjmp	fin	; 04 C0
	.ATmega161
	.32bit
	jmp	mid	; 0C 94 08 00
	call	top	; 0E 94 00 00
fin:	.word	fin	; 0E 00			= fin: .word (fin - top) / 2
