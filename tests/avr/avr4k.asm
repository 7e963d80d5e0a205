; Expected bytes: avr-as -mmcu=avr2, linked with avr-ld -mavr2 -Ttext=0 (which wraps relative
; jumps around 8K bytes, the 4K-word program of .avr_4k), bytes from avr-objcopy.
; With .avr_4k 1 rjmp and rcall take any displacement modulo 4096 words.
	.16bit
	.avr_4k	1
w0:	rjmp	fa	; 00 C8
	rcall	fb	; 00 D8
	rjmp	fb	; FF C7
	rcall	w0	; FC DF
	.blkw	2045
fa:	nop	; 00 00
fb:	nop	; 00 00
	.blkw	1949
	rjmp	w0	; 5F C0
	rcall	fa	; 5F D8
	rjmp	w1	; 5B C0
	.blkw	91
w1:	rjmp	w0	; 01 C0
	brne	w1	; F1 F7
