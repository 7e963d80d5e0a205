lab:	.pic	"P16F84"		; the processor's symbol __16F84
	.pic	"P16F84"		; again: no error
	.pic14bit
__16F628:				; !m !p defined twice: by the label and by the .pic below
	.pic	"P16F628"		; !m a label of the symbol's name
	.pic	"P16F84			; !q Missing end of string delimiter.
	.pic	"P16-F84"		; !a the name cannot make a symbol: the title only
	.pic	^/P16F84/		; '^' and another delimiter
; widths: the first width (here the 14-bit core's) stays
	.16bit				; the same width: no error
	.32bit				; !m Machine Bit Size Previously Set.
	.pic20bit			; !m Machine Bit Sized Changed.
	.pic14bit
; .picfix "cpu","mnemonic",value
	.picfix				; !q
	.picfix	"P16F84			; !q Missing String Delimiter.
	.picfix	"P16F84" "clrw",0x0103	; !q Expected a ','.
	.picfix	"P16F84",		; !q Require An Opcode String.
	.picfix	"P16F84",,0x0103	; !q Require An Opcode String.
	.picfix	"P16F84","clrw		; !q Missing String Delimiter.
	.picfix	"P16F84","clrw"		; !q Expected a ','.
	.picfix	"P16F84","clrw",	; !q Opcode Value Required.
	.picfix	"P16F628","clrw",0x0103	; !u another processor: Opcode Not Found.
	.picfix	"p16f84","clrx",0x0103	; !u no such row: Opcode Not Found.
	.picfix	"p16f84",".byte",1	; !u a directive row: Opcode Not Found.
	clrw				; 00 01
	.picfix	"p16f84","CLRW",0x0103	; the processor name in any case
	clrw				; 03 01
	.pic14bit			; the core directive writes its own opcodes again
	clrw				; 00 01
	.picfix	"P16F84","nop",lab	; !r the value of lab (0) is used
	nop				; 00 00
; .maxram and .badram
	.maxram	lab			; !x .maxram requires a constant value size.
	.maxram	0x200 3			; !x Extra characters following argument.
	.badram	lab			; !x .badram requires constant parameters.
	.badram	0x1F0:lab		; !x .badram requires constant parameters.
	movwf	0x1F0			; F0 00	!a the item 0x1F0 is refused, 0x1F1 is not
	movwf	0x1F1			; F1 00	!a outside the .setdmm bank (base 0)
; .setdmm [base[,area]]
	.setdmm	lab			; !r the 14-bit core needs an absolute base
	.setdmm	0x81			; !b Page Boundary Error.
	movwf	0x85			; 85 00	(the base is 0x80)
	.setdmm	0x100,NOAREA		; !u Undefined Area.
	.setdmm	,_DATA			; the base 0, the record for _DATA
; .picgoto [value]: read by the 20-bit core only
	.picgoto
	.picgoto	5
	.picgoto	lab		; !r
