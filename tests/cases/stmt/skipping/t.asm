.iif eq,0, .opcode 1
.iif ne,0, .opcode 2
.if 0
foo
5
lab:
x = 1
, junk
.endif
 .opcode 3
