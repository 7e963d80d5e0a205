; Expected bytes: by hand: .__.CPU. holds the number of the variant in force (.6805 0, .hc05 1,
; 0 at the start of every pass); the variants share every encoding (lda #1 A6 01, bra . 20 FE).
	.byte	.__.CPU.	; 00
	.hc05
	.byte	.__.CPU.	; 01
	lda	#1		; A6 01
	bra	.		; 20 FE
	.6805
	.byte	.__.CPU.	; 00
	lda	#1		; A6 01
