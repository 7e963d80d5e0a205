; Literal and RAD50 errors: each line reports its letters and messages (after '!') and still
; writes its words, which qelscn compares with the comments (hexadecimal, low byte first).
	.area	C (ABS)
	.flt2	1E39	; 3C 01 40 14	!w Floating Point Overflow
	.flt2	1E-39	; AE 7F 7E 39	!w Floating Point Underflow
	.flt1	1E99999	; C3 3B	!w Floating Point Overflow
	.flt1	1E-99999	; 28 45	!w Floating Point Underflow
	.flt1	1.2.3	;	!q Second '.' Is Not Allowed
	.rad50	/ABc/	; 90 06	!q Not RAD50 Or A Missing Delimiter
	.rad50	/A(40)/	; 40 06	!w Invalid RAD50 Character Value
	mov	#^R/AB,r0	;	!q Not RAD50 Or A Missing Delimiter
