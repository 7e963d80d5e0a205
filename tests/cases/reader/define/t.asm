	.define one, /1/
	.define x1F /bad/
	.define $ /dollar/
	.define two /one+one/
	.define empty
	.define zero ^;0;
	.define Up /upper/
	.msg /one two x1F/
	.msg /0x1F 10$ $ 1one x1F1/
	.ifdef one
	.msg /ifdef ok/
	.endif
	.IFNDEF one
	.msg /ifndef wrong/
	.endif
	.if def one
	.msg /if def ok/
	.endif
	.if ndef,one
	.msg /if ndef wrong/
	.endif
	.if eq zero
	.msg /if eq ok/
	.endif
	.iif eq,zero, .msg /iif eq ok/
	.iif def one .msg /iif def ok/
	.msg /a;one/ ; one
	.msg /[empty]/
	.msg /Up up UP/
	.undefine one
	.msg /one/
	.ifndef one
	.msg /ifndef ok/
	.endif
	.define one /uno/
	.msg /one/
	.define one /eins/
	.define one /eins/
	.msg /one/
