; The operand reader's cases: '#' and the byte-select exchange, the register table (r0-r3, any
; case, blanks around), and plain expressions, through aisc (which takes '#' and expressions
; and refuses a register) and ld (which takes registers and expressions and refuses '#').
; Bytes worked out by hand: aisc 50 + the value AND 15, ld 05 + 16 * register.
r4	=	2
two	=	2
	aisc	#5	; 55
	aisc	# 5	; 55
	aisc	#-1	; 5F
	aisc	#<0x1234	; 54
	aisc	<#0x1234	; 54
	aisc	< #0x1234	; 54
	aisc	>#0x1234	; 52
	aisc	> # 0x1234	; 52
	aisc	#>0x1234	; 52
	aisc	<0x1234	; 54
	aisc	7	; 57
	aisc	(3)	; 53
	aisc	two+1	; 53
	aisc	r4	; 52
	aisc	r0	; 50	!a Rn Is An Invalid Argument.
	ld	r0	; 05
	ld	R1	; 15
	ld	  r2  	; 25
	ld	r3	; 35
	ld	r4	; 25
	ld	two	; 25
	ld	1+1	; 25
	ld	#1	; 15	!a Immediate Mode Is Not Valid.
	ld	r1+1	; 15	!q
