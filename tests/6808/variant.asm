; Expected bytes: by hand: .__.CPU. holds the number of the variant in force (.hc08 0, .hcs08 1,
; .6805 2, .hc05 3; 0 at the start of every pass).
	.byte	.__.CPU.	; 00
	.hcs08
	.byte	.__.CPU.	; 01
	.6805
	.byte	.__.CPU.	; 02
	.hc05
	.byte	.__.CPU.	; 03
	.hc08
	.byte	.__.CPU.	; 00
