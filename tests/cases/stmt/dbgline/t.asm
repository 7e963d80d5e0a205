 .opcode 2
lab:
 .opcode 3 .opcode 4
 .title x
