; The operand reader's cases with the 8008 register table: '#' and the byte-select exchange,
; the registers a b c d e h l m (any case, blanks around), and plain expressions, through add
; (which takes a register or '#' and refuses an expression) and mov (r,r and r,#).
; Bytes worked out by hand: add r 80 + r, add # 04 and the byte, mov 0C0 + 8 * d + s.
a1	=	2
two	=	2
	add	#5	; 04 05
	add	# 5	; 04 05
	add	#-1	; 04 FF
	add	#<0x1234	; 04 34
	add	<#0x1234	; 04 34
	add	< #0x1234	; 04 34
	add	>#0x1234	; 04 12
	add	> # 0x1234	; 04 12
	add	#>0x1234	; 04 12
	add	#two+1	; 04 03
	add	a	; 80
	add	B	; 81
	add	  c  	; 82
	add	M	; 87
	add	a1	; 80	!a Valid options are REG or #__.
	add	two	; 80	!a Valid options are REG or #__.
	add	<0x1234	; 80	!a Valid options are REG or #__.
	add	b+1	; 81	!q
	mov	h,l	; EE
	mov	E , D	; E3
	mov	l,<#0x1234	; 36 34
	mov	l,>#0x1234	; 36 12
	mov	d,#two	; 1E 02
	mov	a,two	; C0	!a Valid options are REG,REG or REG,#__.
