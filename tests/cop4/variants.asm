; Expected bytes: the COP400 family user's guide's instruction tables, worked by hand (as in
; cop420.asm and cop400.asm); the rows each member accepts from the variant table.
; Each of the 34 members: every row that a member may lack and this one has, xad at 3,15, and
; jmp and jsr to the top of its ROM (512 bytes, 1K or 2K).
	.area	C (ABS)
	.cop	402
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	404
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	404M
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	410
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	410L
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	410C
	halt	; 33 38
	cqma	; 33 2C
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	411
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	411L
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	411C
	halt	; 33 38
	cqma	; 33 2C
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	413
	halt	; 33 38
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	413C
	halt	; 33 38
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	413CH
	halt	; 33 38
	xad	3,15	; 23 BF
	jmp	0x1FF	; 61 FF
	jsr	0x1FF	; 69 FF
	.cop	420
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	420L
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	421
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	421L
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	422
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	422L
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	424
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	424L
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	425
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	425L
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	426
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	426L
	adt	; 4A
	casc	; 10
	halt	; 33 38
	it	; 33 39
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	xabr	; 12
	skt	; 41
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x3FF	; 63 FF
	jsr	0x3FF	; 6B FF
	.cop	440
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	441
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	442
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	2440
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	2441
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	2442
	adt	; 4A
	casc	; 10
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lid	; 33 19
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inin	; 33 28
	inil	; 33 29
	inr	; 33 2D
	omh	; 33 3B
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	444
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	444L
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	445
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
	.cop	445L
	adt	; 4A
	casc	; 10
	cqma	; 33 2C
	ldd	0,0	; 23 00
	lqid	; BF
	xabr	; 12
	xan	; 33 0B
	skt	; 41
	sksz	; 33 1C
	inin	; 33 28
	inil	; 33 29
	xad	3,15	; 23 BF
	jmp	0x7FF	; 67 FF
	jsr	0x7FF	; 6F FF
