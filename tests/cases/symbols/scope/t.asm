; -a and -g: defined and undefined non-local symbols become global from pass 1 on
lab:	.word	ext
x = 5
y =: 6
