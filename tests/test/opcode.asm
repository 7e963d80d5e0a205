; Expected bytes: .opcode writes the low byte of its operand; .byte and .word high byte first.
; Cycle counts follow the test back end's table (0x00-0x0F and 0x11 * k), so lines with a
; count compare one byte fewer.
start:	.opcode	0x00		; 00
	.opcode	0x0F		; 0F
	.opcode	0x10		; 10
	.opcode	0x11		; 11
	.opcode	0xFF		; FF
	.opcode	0x1AB		; AB
	.opcode	-1		; FF
	.opcode	'A		; 41
	.opcode	12.		; 0C
	.opcode	0x22 .opcode 0x33	; 22 33
	.byte	1, 2, 3, 4, 5, 6	; 01 02 03 04 05 06
	.word	0x1234, start	; 12 34 00 00
	.setdp	0x100
	.16bit
	.opcode	. - start	; 15
