; .maxram and .badram: the ranges are gathered in pass 1 and refuse constant file registers in
; pass 2, also on lines before the directives; relocatable registers are never refused.
	.area	_DATA
var:	.ds	1
	.area	_CODE
	.pic14bit
	movwf	7		; 87 00	!a before the directive
	.maxram	0x50
	.badram	0x07:0x09,0x20
	.badram	0x07:0x09	; the same range again
	.maxram	0x50		; the same size again
	movwf	6		; 86 00
	movwf	7		; 87 00	!a
	movwf	9		; 89 00	!a
	movwf	0x0A		; 8A 00
	movwf	0x1F		; 9F 00
	movwf	0x20		; A0 00	!a
	movwf	0x21		; A1 00
	movwf	0x4F		; CF 00
	movwf	0x50		; D0 00	!a .maxram refuses its size itself
	addwf	0x7F,w		; 7F 07	!a
	bsf	-1,0		; 7F 14	!a
	movwf	var		; 80 00	relocatable
	movwf	*var+0x50	; D0 00	relocatable
