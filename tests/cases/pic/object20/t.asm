	.pic20bit
	.pic	"P18F452"
	.globl	ext
; The access bit: absolute registers inside and outside the access bank with a left out, a
; given as 0 and as 1, and relocatable and external registers. a = 1 goes to the linker as a
; paged value (an absolute register through .__.ABS.); a = 0 is written as it is.
	movwf	0x10		; a = 0
	movwf	0xF90		; a = 0, the access bank's upper part
	movwf	0x110		; a = 1: .__.ABS. + 0x110, paged
	movwf	0x10,0		; a = 0
	movwf	0x10,1		; a = 1: .__.ABS. + 0x10, paged
	movwf	0x110,1		; a = 1: .__.ABS. + 0x110, paged
	movwf	var		; a = 1: _DATA + 0, paged
	movwf	var,0		; a = 0: _DATA + 0 through slot 6, not paged
	movwf	var,1		; a = 1: paged
	movwf	ext		; a = 1: ext, paged
	addwf	var+1,f		; d in bit 9, a = 1
	bsf	var,3		; b in bits 9-11, a = 1
; two-word instructions, written with outrelm4: value, then the base (first word low)
	goto	lab		; slot 15, unsigned: the byte address halved by the linker
	call	lab,1		; slot 15, s = 1
	call	ext		; slot 15
	movff	var,ext		; slot 9 unsigned, twice
	movsf	2,var		; slot 5, then slot 9
	movss	ext,3		; slot 5 twice
	lfsr	1,#var		; slot 14, page 0
	lfsr	2,#0x123	; absolute
	.picgoto
	goto	lab		; slot 11, unsigned: a word address
	call	ext		; slot 11
	bra	ext		; a word displacement: slot 8, signed
	bz	ext		; slot 6, signed
	.picgoto 0
; branches to another area: the linker computes the displacement and halves it
	bra	ext		; slot 13, PC-relative
	bnn	ext		; slot 12, PC-relative
	rcall	0x100		; an absolute target: .__.ABS. + 0x100, slot 13
	bra	lab		; in the area: no relocation
; literals and the extended set
	movlw	var		; slot 6
	movlw	>var		; slot 6, the byte selected by the linker
	addfsr	1,ext		; slot 4, unsigned
	subulnk	ext		; slot 4, unsigned
lab:	nop
	.area	_DATA
var:	.blkb	2
