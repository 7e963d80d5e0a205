; Expected bytes: worked by hand from the MC6804P2 data sheet's opcode map (lda AC+r on the
; registers 80-83, F8 direct; sta BC+r; inc A8+r; dec B8+r; beq 2x; jmp 9x; lda # E8) and the
; addresses written beside the lines.
; Forward equates: lda/sta/inc/dec on 0x80-0x83 take two bytes in pass 0 (the value is not yet
; known) and one byte from pass 1 on, so passes 1 and 2 agree: no phase error and no "is
; changing" warning (the harness requires an empty standard error).
e0:	lda	rl		; AD   rl = e1 - e0 + 0x80: 0x82 after pass 0, 0x81 from pass 1 on
e1:	lda	rx		; AD   rx: 0x81, defined below
	sta	rw		; BF   rw: 0x83
	inc	rv		; AA   rv: 0x82
	dec	ry		; B8   ry: 0x80
	lda	far		; F8 84   far: 0x84, never a register
	beq	later		; 24   later: 0x0C, from 0x08
	jmp	later		; 90 0C
	lda	#later-e0	; E8 0C
later:	nop			; 20
	sta	rl		; BD
rl = e1 - e0 + 0x80
rx = 0x81
rw = 0x83
rv = 0x82
ry = 0x80
far = 0x84
