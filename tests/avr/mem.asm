; Expected bytes: avr-as -mmcu=avr6, linked with avr-ld -Ttext=0, bytes from avr-objcopy.
; Loads, stores, program-memory reads, the stack and I/O ports in every pointer form.
	.16bit
; ld Rd,ptr: X, X+, -X, Y, Y+, -Y, Z, Z+, -Z
	ld	r0, x	; 0C 90
	ld	r31, X	; FC 91
	ld	r0, x+	; 0D 90
	ld	r31, X+	; FD 91
	ld	r0, -x	; 0E 90
	ld	r31, -X	; FE 91
	ld	r0, y	; 08 80
	ld	r31, Y	; F8 81
	ld	r0, y+	; 09 90
	ld	r31, Y+	; F9 91
	ld	r0, -y	; 0A 90
	ld	r31, -Y	; FA 91
	ld	r0, z	; 00 80
	ld	r31, Z	; F0 81
	ld	r0, z+	; 01 90
	ld	r31, Z+	; F1 91
	ld	r0, -z	; 02 90
	ld	r31, -Z	; F2 91
	ld	17, x+	; 1D 91
; st ptr,Rr
	st	x, r0	; 0C 92
	st	X, r31	; FC 93
	st	x+, r0	; 0D 92
	st	X+, r31	; FD 93
	st	-x, r0	; 0E 92
	st	-X, r31	; FE 93
	st	y, r0	; 08 82
	st	Y, r31	; F8 83
	st	y+, r0	; 09 92
	st	Y+, r31	; F9 93
	st	-y, r0	; 0A 92
	st	-Y, r31	; FA 93
	st	z, r0	; 00 82
	st	Z, r31	; F0 83
	st	z+, r0	; 01 92
	st	Z+, r31	; F1 93
	st	-z, r0	; 02 92
	st	-Z, r31	; F2 93
; ldd Rd,Y+q and Rd,Z+q with q 0-63, each bit of q
	ldd	r0, y+0	; 08 80
	ldd	r31, Y+63	; FF AD
	ldd	r1, y+1	; 19 80
	ldd	r2, y+2	; 2A 80
	ldd	r3, y+4	; 3C 80
	ldd	r4, y+8	; 48 84
	ldd	r5, y+16	; 58 88
	ldd	r6, y+32	; 68 A0
	ldd	r7, y+#21	; 7D 88
	ldd	r0, z+0	; 00 80
	ldd	r31, Z+63	; F7 AD
	ldd	r16, z+0x2A	; 02 A5
	ldd	r15, z + 7	; F7 80
; std Y+q,Rr and Z+q,Rr
	std	y+0, r0	; 08 82
	std	Y+63, r31	; FF AF
	std	y+1, r1	; 19 82
	std	y+8, r2	; 28 86
	std	y+32, r3	; 38 A2
	std	z+0, r0	; 00 82
	std	Z+63, r31	; F7 AF
	std	z+0x15, r16	; 05 8B
	std	z+#42, r8	; 82 A6
; lds, sts: a 16-bit data address in the second word
	lds	r0, 0	; 00 90 00 00
	lds	r31, 0xFFFF	; F0 91 FF FF
	lds	r16, 0x1234	; 00 91 34 12
	sts	0, r0	; 00 92 00 00
	sts	0xFFFF, r31	; F0 93 FF FF
	sts	0x0260, r17	; 10 93 60 02
; push, pop
	push	r0	; 0F 92
	push	r31	; FF 93
	pop	r0	; 0F 90
	pop	r31	; FF 91
; lpm, elpm without and with operands
	lpm	; C8 95
	lpm	r0, z	; 04 90
	lpm	r31, Z	; F4 91
	lpm	r0, z+	; 05 90
	lpm	r31, Z+	; F5 91
	elpm	; D8 95
	elpm	r0, z	; 06 90
	elpm	r31, Z	; F6 91
	elpm	r0, z+	; 07 90
	elpm	r31, Z+	; F7 91
; in Rd,A and out A,Rr with A 0-63
	in	r0, 0	; 00 B0
	in	r31, 63	; FF B7
	in	r16, 0x0F	; 0F B1
	in	r1, 0x10	; 10 B2
	in	r2, 0x20	; 20 B4
	in	r3, #0x3F	; 3F B6
	out	0, r0	; 00 B8
	out	63, r31	; FF BF
	out	0x0F, r16	; 0F B9
	out	0x10, r1	; 10 BA
	out	0x20, r2	; 20 BC
	out	#0x3D, r29	; DD BF
