; statement errors
foo
foo bar
5
 , .opcode 1
2$x
10$ :
x .opcode 2
 .opcode 1 ; then a comment
 .OPCODE 2
.page .opcode 3
 .opcode 4
