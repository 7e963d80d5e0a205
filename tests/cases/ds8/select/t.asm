; Every processor row and .cpu: .__.CPU., the width, the symbols and the page-header title.
; .cpu keeps the 24 bits of the DS80C390 before it.
	.DS8XCXXX
c1 = .__.CPU.
	.page
	.DS80C310 0
c2 = .__.CPU.
s2 = __SFR_BITS
	.page
	.DS80C320
c3 = .__.CPU.
s3 = __SFR_BITS
	.page
	.DS80C323 2
c4 = .__.CPU.
	.page
	.DS83C520
c6 = .__.CPU.
	.page
	.DS83C530
c7 = .__.CPU.
	.page
	.DS83C550
c8 = .__.CPU.
	.page
	.DS87C520
c9 = .__.CPU.
	.page
	.DS87C530
c10 = .__.CPU.
	.page
	.DS87C550
c11 = .__.CPU.
	.page
	.DS80C390 0x1FF
c5 = .__.CPU.
s5 = __SFR_BITS
	.page
	.cpu	"DS89C420" 3
c12 = .__.CPU.
s12 = __SFR_BITS
	.page
	.cpu	|DS80C400|
	.page
	.cpu
c14 = .__.CPU.
