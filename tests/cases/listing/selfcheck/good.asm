; Self-checking source of the test assembler; expected bytes worked out by hand:
; .opcode writes its operand as one byte, data goes high byte first.
	.opcode	0x22		; 22
	.opcode	0		; 00
	.opcode	0xFF		; FF
	.opcode	0x22 .opcode 0x33	; 22 33
	.byte	1,2,3		; 01 02 03
	.byte	0x80,-1		; 80 FF
	.word	0x1234		; 12 34
	.word	0x1234,0xABCD	; 12 34 AB CD
	.ascii	"AB"		; 41 42
	.asciz	"A"		; 41 00
lbl:	.byte	1,2,3,4,5	; 01 02 03 04 05
	.byte	1,2,3,4,5,6	; 01 02 03 04 05 06
	.opcode 0x11 .opcode 1 .opcode 2 .opcode 3 .opcode 4	; 11 01 02 03 04
	.dw	lbl		; 00 14
