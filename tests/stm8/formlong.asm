; Expected bytes: by hand from the STM8 programming manual PM0044 and the ST7 programming manual,
; opcode maps (ld A,src: B6 short, C6 long, E6/D6 (off,X), 90 E6/90 D6 (off,Y); the same bytes on
; both processors); the sizes worked out beside the lines. Assembled by qvstm8 and by qvst7.
; Short when bits 8-15 of the value are zero, else long; forward labels settle across the scans.
	.area	CODE (ABS)
	.org	0x20
	ld	a,0	; B6 00
	ld	a,0xFF	; B6 FF
	ld	a,0x100	; C6 01 00
	ld	a,0xFF00	; C6 FF 00
	ld	a,0xFFFF	; C6 FF FF
	ld	a,(0,x)	; E6 00
	ld	a,(0xFF,x)	; E6 FF
	ld	a,(0x100,x)	; D6 01 00
	ld	a,(0x80,y)	; 90 E6 80
	ld	a,(0x8000,y)	; 90 D6 80 00
	ld	a,back	; B6 20
	ld	a,(back,x)	; E6 20
; Forward constants: long in pass 0, short from the first scan on.
	ld	a,kf	; B6 3E
	ld	a,(kf,x)	; E6 3E
	ld	a,(kf,y)	; 90 E6 3E
	cp	a,kf	; B1 3E
	sub	a,kf+0xC1	; B0 FF
	ld	a,kf+0xC2	; C6 01 00
; A label has a base: always long, also when its address is below 0x100.
	ld	a,lab	; C6 00 53
	ld	a,(lab,x)	; D6 00 53
lab:
; A forward difference that ends below 0x100 once the lines above it shrink.
	.org	0xC0
s:	ld	a,k2	; B6 10
	ld	a,k2	; B6 10
	ld	a,sz	; B6 06
e:
back	=	0x20
kf	=	0x3E
k2	=	0x10
sz	=	e - s
