; Expected bytes: worked by hand from the MC6804P2 data sheet's opcode map and instruction tables
; (no independent tool exists for the 6804): short branches 0cc ddddd from the byte after them,
; jmp/jsr 100j aaaa aaaaaaaa, memory ops E0-E7 ,x / F0-F7 ,y / F8-FF direct / E8-ED immediate,
; registers X Y V W at 80-83 (inc A8, lda AC, dec B8, sta BC + r), mvi B0, brclr/brset C0/C8 + n,
; bclr/bset D0/D8 + n, A at FF. Every 6804 row in every form it has.

; Inherent rows, every mnemonic (incx = inx, decx = dex and the others are memory opcodes).
	nop	; 20
	inx	; A8
	incx	; A8
	iny	; A9
	incy	; A9
	txa	; AC
	tya	; AD
	rrb	; B1
	rti	; B2
	rts	; B3
	coma	; B4
	rola	; B5
	stop	; B6
	wait	; B7
	dex	; B8
	decx	; B8
	dey	; B9
	decy	; B9
	tax	; BC
	tay	; BD

; Short branches: displacement 0 (the next byte), -16 and +15, and to labels both ways.
	bne	.+1	; 00   the next byte
	bne	.-15	; 10   -16
	bne	.+16	; 0F   +15
s0:	bne	s0	; 1F   to itself: -1
	bne	t0	; 01
	nop	; 20
t0:	bne	s0	; 1C   -4
	beq	.+1	; 20   the next byte
	beq	.-15	; 30   -16
	beq	.+16	; 2F   +15
s1:	beq	s1	; 3F   to itself: -1
	beq	t1	; 21
	nop	; 20
t1:	beq	s1	; 3C   -4
	bcc	.+1	; 40   the next byte
	bcc	.-15	; 50   -16
	bcc	.+16	; 4F   +15
s2:	bcc	s2	; 5F   to itself: -1
	bcc	t2	; 41
	nop	; 20
t2:	bcc	s2	; 5C   -4
	bhs	.+1	; 40   the next byte
	bhs	.-15	; 50   -16
	bhs	.+16	; 4F   +15
s3:	bhs	s3	; 5F   to itself: -1
	bhs	t3	; 41
	nop	; 20
t3:	bhs	s3	; 5C   -4
	bcs	.+1	; 60   the next byte
	bcs	.-15	; 70   -16
	bcs	.+16	; 6F   +15
s4:	bcs	s4	; 7F   to itself: -1
	bcs	t4	; 61
	nop	; 20
t4:	bcs	s4	; 7C   -4
	blo	.+1	; 60   the next byte
	blo	.-15	; 70   -16
	blo	.+16	; 6F   +15
s5:	blo	s5	; 7F   to itself: -1
	blo	t5	; 61
	nop	; 20
t5:	blo	s5	; 7C   -4

; jmp and jsr: a 12-bit address in the opcode word, 0 to 0x0FFF.
	jmp	0x0000	; 90 00
	jmp	0x0123	; 91 23
	jmp	0x0ABC	; 9A BC
	jmp	0x0FFF	; 9F FF
	jsr	0x0000	; 80 00
	jsr	0x0123	; 81 23
	jsr	0x0ABC	; 8A BC
	jsr	0x0FFF	; 8F FF
	jmp	4095.	; 9F FF

; Memory rows: immediate (lda add sub cmp and), direct, ,x and ,y; the aliases with an a.
	lda	#0x5A	; E8 5A
	lda	0x34	; F8 34
	lda	,x	; E0
	lda	,y	; F0
	ldaa	#0x5A	; E8 5A
	ldaa	0x34	; F8 34
	ldaa	,x	; E0
	ldaa	,y	; F0
	sta	0x34	; F9 34
	sta	,x	; E1
	sta	,y	; F1
	staa	0x34	; F9 34
	staa	,x	; E1
	staa	,y	; F1
	add	#0x5A	; EA 5A
	add	0x34	; FA 34
	add	,x	; E2
	add	,y	; F2
	adda	#0x5A	; EA 5A
	adda	0x34	; FA 34
	adda	,x	; E2
	adda	,y	; F2
	sub	#0x5A	; EB 5A
	sub	0x34	; FB 34
	sub	,x	; E3
	sub	,y	; F3
	suba	#0x5A	; EB 5A
	suba	0x34	; FB 34
	suba	,x	; E3
	suba	,y	; F3
	cmp	#0x5A	; EC 5A
	cmp	0x34	; FC 34
	cmp	,x	; E4
	cmp	,y	; F4
	cmpa	#0x5A	; EC 5A
	cmpa	0x34	; FC 34
	cmpa	,x	; E4
	cmpa	,y	; F4
	and	#0x5A	; ED 5A
	and	0x34	; FD 34
	and	,x	; E5
	and	,y	; F5
	anda	#0x5A	; ED 5A
	anda	0x34	; FD 34
	anda	,x	; E5
	anda	,y	; F5
	inc	0x34	; FE 34
	inc	,x	; E6
	inc	,y	; F6
	dec	0x34	; FF 34
	dec	,x	; E7
	dec	,y	; F7

; lda, sta, inc and dec on the registers at 0x80-0x83 take one byte; 0x7F and 0x84 do not, nor
; do the other memory rows.
	lda	0x7F	; F8 7F
	lda	0x80	; AC
	lda	0x81	; AD
	lda	0x82	; AE
	lda	0x83	; AF
	lda	0x84	; F8 84
	sta	0x7F	; F9 7F
	sta	0x80	; BC
	sta	0x81	; BD
	sta	0x82	; BE
	sta	0x83	; BF
	sta	0x84	; F9 84
	inc	0x7F	; FE 7F
	inc	0x80	; A8
	inc	0x81	; A9
	inc	0x82	; AA
	inc	0x83	; AB
	inc	0x84	; FE 84
	dec	0x7F	; FF 7F
	dec	0x80	; B8
	dec	0x81	; B9
	dec	0x82	; BA
	dec	0x83	; BB
	dec	0x84	; FF 84
	ldaa	0x83	; AF
	staa	0x82	; BE
	add	0x81	; FA 81
	sub	0x81	; FB 81
	cmp	0x81	; FC 81
	and	0x81	; FD 81
	lda	0	; F8 00
	lda	0xFF	; F8 FF

; Immediates at 0, the maximum, one past it (masked) and negative; byte select.
	lda	#0	; E8 00
	lda	#0xFF	; E8 FF
	lda	#0x100	; E8 00   masked
	lda	#-1	; E8 FF   masked
	add	#'A	; EA 41
	lda	<#0x1234	; E8 34
	lda	>#0x1234	; E8 12
	cmp	#<0x1234	; EC 34
	lda	<0x1234	; F8 34   direct

; The registers X and Y: clear and load through mvi; mvi address,#value.
	clrx	; B0 80 00
	clry	; B0 81 00
	ldxi	#5	; B0 80 05
	ldyi	#0xFF	; B0 81 FF
	ldxi	#0x100	; B0 80 00   masked
	mvi	0x10,#3	; B0 10 03
	mvi	0xFF,#0	; B0 FF 00
	mvi	0, #-1	; B0 00 FF   masked

; The accumulator, which is at 0xFF, through the memory opcodes.
	asla	; FA FF
	clra	; FB FF
	inca	; FE FF
	deca	; FF FF

; Sign branches on A, X and Y: to themselves, one past, and at -128 and +127.
g0:	bapl	g0	; C7 FF FD   to itself
	bapl	.+3	; C7 FF 00   the next line
l0:	.blkb	125
	bapl	l0	; C7 FF 80   -128
	bapl	h0	; C7 FF 7F   +127
	.blkb	127
h0:
g1:	bami	g1	; CF FF FD   to itself
	bami	.+3	; CF FF 00   the next line
l1:	.blkb	125
	bami	l1	; CF FF 80   -128
	bami	h1	; CF FF 7F   +127
	.blkb	127
h1:
g2:	bxpl	g2	; C7 80 FD   to itself
	bxpl	.+3	; C7 80 00   the next line
l2:	.blkb	125
	bxpl	l2	; C7 80 80   -128
	bxpl	h2	; C7 80 7F   +127
	.blkb	127
h2:
g3:	bxmi	g3	; CF 80 FD   to itself
	bxmi	.+3	; CF 80 00   the next line
l3:	.blkb	125
	bxmi	l3	; CF 80 80   -128
	bxmi	h3	; CF 80 7F   +127
	.blkb	127
h3:
g4:	bypl	g4	; C7 81 FD   to itself
	bypl	.+3	; C7 81 00   the next line
l4:	.blkb	125
	bypl	l4	; C7 81 80   -128
	bypl	h4	; C7 81 7F   +127
	.blkb	127
h4:
g5:	bymi	g5	; CF 81 FD   to itself
	bymi	.+3	; CF 81 00   the next line
l5:	.blkb	125
	bymi	l5	; CF 81 80   -128
	bymi	h5	; CF 81 7F   +127
	.blkb	127
h5:

; Bit instructions: every bit number in the opcode.
	bclr	0,0x10	; D0 10
	bset	0,0x10	; D8 10
	bclr	1,0x10	; D1 10
	bset	1,0x10	; D9 10
	bclr	2,0x10	; D2 10
	bset	2,0x10	; DA 10
	bclr	3,0x10	; D3 10
	bset	3,0x10	; DB 10
	bclr	4,0x10	; D4 10
	bset	4,0x10	; DC 10
	bclr	5,0x10	; D5 10
	bset	5,0x10	; DD 10
	bclr	6,0x10	; D6 10
	bset	6,0x10	; DE 10
	bclr	7,0x10	; D7 10
	bset	7,0x10	; DF 10
c0:	brclr	0,0x20,c0	; C0 20 FD
	brset	0,0x20,.+3	; C8 20 00
c1:	brclr	1,0x20,c1	; C1 20 FD
	brset	1,0x20,.+3	; C9 20 00
c2:	brclr	2,0x20,c2	; C2 20 FD
	brset	2,0x20,.+3	; CA 20 00
c3:	brclr	3,0x20,c3	; C3 20 FD
	brset	3,0x20,.+3	; CB 20 00
c4:	brclr	4,0x20,c4	; C4 20 FD
	brset	4,0x20,.+3	; CC 20 00
c5:	brclr	5,0x20,c5	; C5 20 FD
	brset	5,0x20,.+3	; CD 20 00
c6:	brclr	6,0x20,c6	; C6 20 FD
	brset	6,0x20,.+3	; CE 20 00
c7:	brclr	7,0x20,c7	; C7 20 FD
	brset	7,0x20,.+3	; CF 20 00
	brset	3,0x10,m0	; CB 10 01
	nop	; 20
m0:	brclr	7,0xFF,m0	; C7 FF FD   bapl
ml:	.blkb	125
	brset	0,0,ml	; C8 00 80   -128
	brclr	1,0xC0,mh	; C1 C0 7F   +127
	.blkb	127
mh:
	bset	#2,0x30	; DA 30   the bit number in any form
	bclr	7,0xFF	; D7 FF

; Two statements on one line.
	nop	nop	; 20 20
	inca clrx	; FE FF B0 80 00
