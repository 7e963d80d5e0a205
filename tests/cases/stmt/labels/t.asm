; labels
lab:
glob::  .opcode 0x22
 .opcode 1 .opcode 2
two:    ; a label and a comment
.:
lab:    .opcode 3
 .opcode 0x11
