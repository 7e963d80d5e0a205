; Bad operands: each line reports its letters and messages (after '!') and still writes its
; bytes, which qelscn compares with the comments; bytes and reports worked out by hand. An
; input port above 7 keeps its low three bits, a restart number too; an output port outside
; 8-31 writes 51 (out 8), which stays an output instruction.
	rst	8	; 05	!a Valid argument is 0 -> 7.
	rst	15	; 3D	!a Valid argument is 0 -> 7.
	rst	-1	; 3D	!a Valid argument is 0 -> 7.
	inp	8	; 41	!a Valid argument is 0 -> 7.
	inp	9	; 43	!a Valid argument is 0 -> 7.
	inp	15	; 4F	!a Valid argument is 0 -> 7.
	inp	-1	; 4F	!a Valid argument is 0 -> 7.
	out	0	; 51	!a Valid argument is 8 -> 31.
	out	7	; 51	!a Valid argument is 8 -> 31.
	out	32	; 51	!a Valid argument is 8 -> 31.
	out	-1	; 51	!a Valid argument is 8 -> 31.
	adi	256	; 04 00	(no message: the byte is written unchecked)
	lia	0x1FF	; 06 FF	(no message: the byte is written unchecked)
	laa	;	!o
	lmm	;	!o
