 .opcode 3
y = x
