;!first
 .opcode 1
;!second
