; A small program for the test assembler: labels, data and test opcodes.
	.title	Hello
	.area	_CODE

start:	.opcode	0x22		; lists a cycle count of 2
	.opcode	0x10		; no cycle count
	.byte	1, 2, 3
	.word	message
loop:	.opcode	0x33
	.word	loop - start

message: .ascii	"Hello"
	.byte	0
