; Expected bytes: by hand from the ST6 data book's instruction set tables (opcode map and the
; instruction formats: 12-bit jp/call address split as low nibble then high byte, 5-bit jump
; displacement in bits 3-7, bit numbers in bits 5-7), cross-checked with mame's ST6 disassembler.
; Every row and form: registers as data addresses, (X) (Y), #byte at its limits, branches at
; both ends of their range.
	.area	CODE (ABS)
	.org	0
; call jp: the low nibble of the address with the opcode, then bits 4-11.
	call	0x0	; 01 00
	call	0x123	; 31 12
	call	0x800	; 01 80
	call	0xFFF	; F1 FF
	call	0xF0	; 01 0F
	jp	0x0	; 09 00
	jp	0x123	; 39 12
	jp	0x800	; 09 80
	jp	0xFFF	; F9 FF
	jp	0xF0	; 09 0F
; jrnz jrnc jrz jrc: displacement from the next byte, -16 .. 15, in bits 3-7.
	jrnz	.	; F8
	jrnz	.+1	; 00
	jrnz	.+16	; 78
	jrnz	.-15	; 80
	jrnz	.+2	; 08
	jrnc	.	; FA
	jrnc	.+1	; 02
	jrnc	.+16	; 7A
	jrnc	.-15	; 82
	jrnc	.+2	; 0A
	jrz	.	; FC
	jrz	.+1	; 04
	jrz	.+16	; 7C
	jrz	.-15	; 84
	jrz	.+2	; 0C
	jrc	.	; FE
	jrc	.+1	; 06
	jrc	.+16	; 7E
	jrc	.-15	; 86
	jrc	.+2	; 0E
; jrr jrs bit,address,target: the bit in bits 5-7, the byte, the displacement after the three.
	jrr	0,0x80,.	; 03 80 FD
	jrr	1,0x81,.	; 23 81 FD
	jrr	2,0x82,.	; 43 82 FD
	jrr	3,0x83,.	; 63 83 FD
	jrr	4,0x84,.	; 83 84 FD
	jrr	5,0x85,.	; A3 85 FD
	jrr	6,0x86,.	; C3 86 FD
	jrr	7,0x87,.	; E3 87 FD
	jrr	0,0xFF,.+130	; 03 FF 7F
	jrr	7,0,.-125	; E3 00 80
	jrs	0,0x80,.	; 13 80 FD
	jrs	1,0x81,.	; 33 81 FD
	jrs	2,0x82,.	; 53 82 FD
	jrs	3,0x83,.	; 73 83 FD
	jrs	4,0x84,.	; 93 84 FD
	jrs	5,0x85,.	; B3 85 FD
	jrs	6,0x86,.	; D3 86 FD
	jrs	7,0x87,.	; F3 87 FD
	jrs	0,0xFF,.+130	; 13 FF 7F
	jrs	7,0,.-125	; F3 00 80
; res set bit,address.
	res	0,0xC0	; 0B C0
	res	1,0xC1	; 2B C1
	res	2,0xC2	; 4B C2
	res	3,0xC3	; 6B C3
	res	4,0xC4	; 8B C4
	res	5,0xC5	; AB C5
	res	6,0xC6	; CB C6
	res	7,0xC7	; EB C7
	res	3,0xFF	; 6B FF
	res	4,0x80	; 8B 80
	set	0,0xC0	; 1B C0
	set	1,0xC1	; 3B C1
	set	2,0xC2	; 5B C2
	set	3,0xC3	; 7B C3
	set	4,0xC4	; 9B C4
	set	5,0xC5	; BB C5
	set	6,0xC6	; DB C6
	set	7,0xC7	; FB C7
	set	3,0xFF	; 7B FF
	set	4,0x80	; 9B 80
; ld: A with X Y V W, A, an address, #byte, (X) (Y), and the other way round.
	ld	a,x	; 35
	ld	x,a	; 3D
	ld	a,y	; 75
	ld	y,a	; 7D
	ld	a,v	; B5
	ld	v,a	; BD
	ld	a,w	; F5
	ld	w,a	; FD
	ld	a,a	; 1F FF
	ld	a,0x84	; 1F 84
	ld	a,0	; 1F 00
	ld	a,(0x90)	; 1F 90
	ld	a,#0	; 17 00
	ld	a,#255	; 17 FF
	ld	a,#-128	; 17 80
	ld	a,#-1	; 17 FF
	ld	a,#0x7F	; 17 7F
	ld	a,(x)	; 07
	ld	a,(y)	; 0F
	LD	A,(Y)	; 0F
	ld	0x90,a	; 9F 90
	ld	(x),a	; 87
	ld	(y),a	; 8F
; ldi: A 17, a register or an address 0D; the byte with or without '#'.
	ldi	a,#5	; 17 05
	ldi	a,5	; 17 05
	ldi	x,5	; 0D 80 05
	ldi	x,#0xFF	; 0D 80 FF
	ldi	y,#0xFF	; 0D 81 FF
	ldi	v,#0xFF	; 0D 82 FF
	ldi	w,#0xFF	; 0D 83 FF
	ldi	0x90,#-128	; 0D 90 80
	ldi	0xFF,200	; 0D FF C8
; add and cp sub: register or address op|18, #byte op|10, (X) op, (Y) op|8.
	add	a,x	; 5F 80
	add	a,y	; 5F 81
	add	a,v	; 5F 82
	add	a,w	; 5F 83
	add	a,a	; 5F FF
	add	a,0x90	; 5F 90
	add	a,#255	; 57 FF
	add	a,#-128	; 57 80
	add	a,(x)	; 47
	add	a,(y)	; 4F
	and	a,x	; BF 80
	and	a,y	; BF 81
	and	a,v	; BF 82
	and	a,w	; BF 83
	and	a,a	; BF FF
	and	a,0x90	; BF 90
	and	a,#255	; B7 FF
	and	a,#-128	; B7 80
	and	a,(x)	; A7
	and	a,(y)	; AF
	cp	a,x	; 3F 80
	cp	a,y	; 3F 81
	cp	a,v	; 3F 82
	cp	a,w	; 3F 83
	cp	a,a	; 3F FF
	cp	a,0x90	; 3F 90
	cp	a,#255	; 37 FF
	cp	a,#-128	; 37 80
	cp	a,(x)	; 27
	cp	a,(y)	; 2F
	sub	a,x	; DF 80
	sub	a,y	; DF 81
	sub	a,v	; DF 82
	sub	a,w	; DF 83
	sub	a,a	; DF FF
	sub	a,0x90	; DF 90
	sub	a,#255	; D7 FF
	sub	a,#-128	; D7 80
	sub	a,(x)	; C7
	sub	a,(y)	; CF
; addi andi cpi subi: A,#byte, also without '#'.
	addi	a,#0	; 57 00
	addi	a,255	; 57 FF
	addi	a,#-1	; 57 FF
	andi	a,#0	; B7 00
	andi	a,255	; B7 FF
	andi	a,#-1	; B7 FF
	cpi	a,#0	; 37 00
	cpi	a,255	; 37 FF
	cpi	a,#-1	; 37 FF
	subi	a,#0	; D7 00
	subi	a,255	; D7 FF
	subi	a,#-1	; D7 FF
; inc dec: A op|18 FF, X Y V W in one byte, address, (X) (Y).
	inc	a	; 7F FF
	inc	x	; 15
	inc	y	; 55
	inc	v	; 95
	inc	w	; D5
	inc	0x90	; 7F 90
	inc	(x)	; 67
	inc	(y)	; 6F
	dec	a	; FF FF
	dec	x	; 1D
	dec	y	; 5D
	dec	v	; 9D
	dec	w	; DD
	dec	0x90	; FF 90
	dec	(x)	; E7
	dec	(y)	; EF
; com rcl (rlc, the data book's name), and the rows without operand.
	com	a	; 2D
	rcl	a	; AD
	rlc	a	; AD
	reti	; 4D
	stop	; 6D
	ret	; CD
	wait	; ED
