; Bad lines: each gives its letter and message; bytes after ';' (-- for none) by hand.
	.DS80C320
	.area	CODE (ABS)
	.org	0x0100
; .amode on a 16-bit processor: refused with its operands
	.amode	2,1		; --
	.amode	2,1 nop		; --
; The width is locked by the 16-bit processor; the same width again is accepted
	.16bit
	.24bit
; The name of .cpu: no closing delimiter, characters that cannot stand in a symbol
	.cpu	"DS80C400
	.cpu	"DS 400"
	.cpu	/DS,400/
	.cpu	'DS"400'
; .amode after .cpu: values outside 0 to 2, in their low 16 bits taken as signed
	.amode	3
	.amode	-1,1		; 75 C7 AA 75 C7 55 75 9D 00
	.amode	0x10003
	.amode	0xFFFF
; The one accumulator message of the Dallas encoder
	rr	0xF0		; 03
	swap	r0		; C4
	da	@r0		; D4
; No special-function register is predefined
	mov	a,psw		; E5 00
; A processor symbol or __SFR_BITS already used as a label
__DS87C530:
	.DS87C530		; --
	.DS80C320
