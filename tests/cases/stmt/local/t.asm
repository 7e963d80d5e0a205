; local labels
a:
1$: .opcode 1
2$: .opcode 2
1$: .opcode 3
b:
1$: .opcode 4
 .opcode 1$-b+1
c: .opcode 2$-a
2$:
