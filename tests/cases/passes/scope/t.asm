lab: .opcode 1
x = 2
y =: 3
 .word und
