; Each of the 34 members times every row it lacks: 'o' with the member's name, the bytes still
; written (qelscn compares them with the comments); then, for every such row, the first
; member in table order that has it, without a report. From the variant table, by hand.
	.cop	402
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	404
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	404M
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	410
	adt	; 4A
	casc	; 10
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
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
	.cop	410L
	adt	; 4A
	casc	; 10
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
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
	.cop	410C
	adt	; 4A
	casc	; 10
	or	; 33 1A
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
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
	.cop	411
	adt	; 4A
	casc	; 10
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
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
	.cop	411L
	adt	; 4A
	casc	; 10
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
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
	.cop	411C
	adt	; 4A
	casc	; 10
	or	; 33 1A
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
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
	.cop	413
	adt	; 4A
	casc	; 10
	or	; 33 1A
	it	; 33 39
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
	.cop	413C
	adt	; 4A
	casc	; 10
	or	; 33 1A
	it	; 33 39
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
	.cop	413CH
	adt	; 4A
	casc	; 10
	or	; 33 1A
	it	; 33 39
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
	.cop	420
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	420L
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	421
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	421L
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	422
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	422L
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	424
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	424L
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	425
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	425L
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	426
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	426L
	or	; 33 1A
	cema	; 33 0F
	came	; 33 1F
	lid	; 33 19
	lqid	; BF
	xan	; 33 0B
	sksz	; 33 1C
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	440
	halt	; 33 38
	it	; 33 39
	.cop	441
	halt	; 33 38
	it	; 33 39
	.cop	442
	halt	; 33 38
	it	; 33 39
	.cop	2440
	halt	; 33 38
	it	; 33 39
	.cop	2441
	halt	; 33 38
	it	; 33 39
	.cop	2442
	halt	; 33 38
	it	; 33 39
	.cop	444
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	444L
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	445
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	445L
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
	cema	; 33 0F
	came	; 33 1F
	ctma	; 33 2F
	camt	; 33 3F
	lid	; 33 19
	camr	; 33 3D
	inh	; 33 2B
	inr	; 33 2D
	omh	; 33 3B
	.cop	402
	adt	; 4A
	.cop	402
	casc	; 10
	.cop	440
	or	; 33 1A
	.cop	404
	halt	; 33 38
	.cop	404
	it	; 33 39
	.cop	440
	cema	; 33 0F
	.cop	440
	came	; 33 1F
	.cop	404
	ctma	; 33 2F
	.cop	404
	camt	; 33 3F
	.cop	402
	cqma	; 33 2C
	.cop	402
	ldd	0,0	; 23 00
	.cop	440
	lid	; 33 19
	.cop	402
	lqid	; BF
	.cop	402
	xabr	; 12
	.cop	440
	xan	; 33 0B
	.cop	402
	skt	; 41
	.cop	440
	sksz	; 33 1C
	.cop	440
	camr	; 33 3D
	.cop	440
	inh	; 33 2B
	.cop	402
	inin	; 33 28
	.cop	402
	inil	; 33 29
	.cop	440
	inr	; 33 2D
	.cop	440
	omh	; 33 3B
	.cop
	adt	; 4A
	casc	; 10
	or	; 33 1A
	halt	; 33 38
	it	; 33 39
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
