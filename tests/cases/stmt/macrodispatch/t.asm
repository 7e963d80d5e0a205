.list (me)
.macro .opcode a
 .byte a+1
.endm
 .opcode 1
.macro .byte a
 .word a
.endm
 .byte 5
