; Expected words: simh pdp11 (d -m ADDR instruction, then examine), written as octal bytes, low first.
; Numbers are octal (.radix 8); relative targets are ".+n" in the current area, starting at 0.
	.radix	8
	.enabl	(smi)	; immediate destinations below are intended
; Two operands: every mode and pc form as source and as destination.
	mov r1,@-(r2)           ; 152 020
	mov (r1),12(r2)         ; 162 022 012 000
	mov (r1)+,@34(r2)       ; 172 024 034 000
	mov @(r1)+,#1234        ; 127 026 234 002
	mov -(r1),@#1234        ; 137 030 234 002
	mov @-(r1),.+200        ; 167 032 174 000
	mov 12(r1),@.+300       ; 177 034 012 000 272 000
	mov @34(r1),r2          ; 102 036 034 000
	mov #1234,(r2)          ; 312 025 234 002
	mov @#1234,(r2)+        ; 322 027 234 002
	mov .+200,@(r2)+        ; 332 035 174 000
	mov @.+300,-(r2)        ; 342 037 274 000
	mov @(r4)+,r5           ; 005 027
	mov -(r4),(r5)          ; 015 031
	mov @-(r4),(r5)+        ; 025 033
	mov 12(r4),@(r5)+       ; 035 035 012 000
	mov @34(r4),-(r5)       ; 045 037 034 000
	mov #1234,@-(r5)        ; 355 025 234 002
	mov @#1234,12(r5)       ; 365 027 234 002 012 000
	mov .+200,@34(r5)       ; 375 035 174 000 034 000
	mov @.+300,#1234        ; 327 037 274 000 234 002
	mov r4,@#1234           ; 037 021 234 002
	mov (r4),.+200          ; 067 023 174 000
	mov (r4)+,@.+300        ; 077 025 274 000
	mov r0,@34(r5)          ; 075 020 034 000
	movb (r0),#1234         ; 027 222 234 002
	cmp (r0)+,@#1234        ; 037 044 234 002
	cmpb @(r0)+,.+200       ; 067 246 174 000
	bit -(r0),@.+300        ; 077 070 274 000
	bitb @-(r0),r5          ; 005 272
	bic 12(r0),(r5)         ; 015 114 012 000
	bicb @34(r0),(r5)+      ; 025 316 034 000
	bis #1234,@(r5)+        ; 335 125 234 002
	bisb @#1234,-(r5)       ; 345 327 234 002
	add .+200,@-(r5)        ; 355 155 174 000
	sub @.+300,12(r5)       ; 365 357 274 000 012 000
; Register names.
	mov sp,pc               ; 207 021
	mov %0,%7               ; 007 020
	mov (sp)+,-(sp)         ; 246 025
	mov r6,r7               ; 207 021
	mov *(r1)+,*r2          ; 112 026
	mov @r3,@(r4)           ; 374 022 000 000
	mov -2(sp),177776(r5)   ; 265 035 376 377 376 377
	mov (3+4)(r1),#<1234    ; 127 034 007 000 234 000
	mov #>1234,r0           ; 300 025 002 000
	mov <#1234,r0           ; 300 025 234 000
	mov #^C 0,r0            ; 300 025 377 377
	mov #^c 177770,r0       ; 300 025 007 000
	mov #'A,r0              ; 300 025 101 000
	clr .+10                ; 067 012 004 000 (r0) in a comment is not an index
; One operand, cycling through the modes.
	swab r0                 ; 300 000
	clr (r1)                ; 011 012
	clrb (r2)+              ; 022 212
	com @(r3)+              ; 133 012
	comb -(r4)              ; 144 212
	inc @-(r5)              ; 255 012
	incb 12(r0)             ; 260 212 012 000
	dec @34(r1)             ; 371 012 034 000
	decb @#1234             ; 337 212 234 002
	neg @#1234              ; 037 013 234 002
	negb .+200              ; 067 213 174 000
	adc @.+300              ; 177 013 274 000
	adcb r0                 ; 100 213
	sbc (r1)                ; 211 013
	sbcb (r2)+              ; 222 213
	tst @(r3)+              ; 333 013
	tstb -(r4)              ; 344 213
	ror @-(r5)              ; 055 014
	rorb 12(r0)             ; 060 214 012 000
	rol @34(r1)             ; 171 014 034 000
	rolb @#1234             ; 137 214 234 002
	asr @#1234              ; 237 014 234 002
	asrb .+200              ; 267 214 174 000
	asl @.+300              ; 377 014 274 000
	aslb r0                 ; 300 214
	mtps (r1)               ; 011 215
	mfpi (r2)+              ; 122 015
	mfpd @(r3)+             ; 133 215
	mtpi -(r4)              ; 244 015
	mtpd @-(r5)             ; 255 215
	sxt 12(r0)              ; 360 015 012 000
	mfps @34(r1)            ; 371 215 034 000
	csm #1234               ; 027 016 234 002
	tstset @#1234           ; 237 016 234 002
	wrtlck .+200            ; 367 016 174 000
	ldfps @.+300            ; 177 360 274 000
	stfps r0                ; 200 360
	stst (r1)               ; 311 360
	jmp (r1)                ; 111 000
	jmp @#1000              ; 137 000 000 002
	jmp .+100               ; 167 000 074 000
	jmp @.+100              ; 177 000 074 000
	jmp 20(r4)              ; 164 000 020 000
	jsr r5,(r3)             ; 113 011
	jsr r5,(r3)+            ; 123 011
	jsr r5,@(r3)+           ; 133 011
	jsr r5,-(r3)            ; 143 011
	jsr r5,@-(r3)           ; 153 011
	jsr r5,12(r3)           ; 163 011 012 000
	jsr r5,@34(r3)          ; 173 011 034 000
	jsr r5,@#1234           ; 137 011 234 002
	jsr r5,.+200            ; 167 011 174 000
	jsr r5,@.+300           ; 177 011 274 000
	jsr pc,.+40             ; 367 011 034 000
	xor r2,@(r3)+           ; 233 170
	xor %1,.+12             ; 167 170 006 000
; als and alsc are the ash and ashc encodings.
	ash #3,r2               ; 227 164 003 000
	ashc (r1),r4            ; 011 167
	als r2,(r1)             ; 211 164
	alsc r4,#3              ; 027 167 003 000
	mul @-(r1),r2           ; 251 160
	mpy @-(r1),r2           ; 251 160
	div @-(r1),r2           ; 251 162
	dvd @-(r1),r2           ; 251 162
	mul .+10,r3             ; 367 160 004 000
	div #12,r0              ; 027 162 012 000
; No operand.
	halt                    ; 000 000
	wait                    ; 001 000
	rti                     ; 002 000
	bpt                     ; 003 000
	iot                     ; 004 000
	reset                   ; 005 000
	rtt                     ; 006 000
	mfpt                    ; 007 000
	nop                     ; 240 000
	clc                     ; 241 000
	clv                     ; 242 000
	clz                     ; 244 000
	cln                     ; 250 000
	ccc                     ; 257 000
	sec                     ; 261 000
	sev                     ; 262 000
	sez                     ; 264 000
	sen                     ; 270 000
	scc                     ; 277 000
	cfcc                    ; 000 360
	setf                    ; 001 360
	seti                    ; 002 360
	setd                    ; 011 360
	setl                    ; 012 360
; Small operands.
	mark 0                  ; 000 015
	mark 1                  ; 001 015
	mark 77                 ; 077 015
	spl 0                   ; 230 000
	spl 5                   ; 235 000
	spl 7                   ; 237 000
	emt 0                   ; 000 210
	emt 1                   ; 001 210
	emt 377                 ; 377 210
	trap 0                  ; 000 211
	trap 1                  ; 001 211
	trap 377                ; 377 211
	sys 12                  ; 012 211
	rts pc                  ; 207 000
	rts r5                  ; 205 000
	fadd r3                 ; 003 172
	fsub r3                 ; 013 172
	fmul r3                 ; 023 172
	fdiv r3                 ; 033 172
	fadd sp                 ; 006 172
; Commercial instructions (operands in registers or in-line words).
	l2d0                    ; 020 174
	l2d1                    ; 021 174
	l2d2                    ; 022 174
	l2d3                    ; 023 174
	l2d4                    ; 024 174
	l2d5                    ; 025 174
; l2d6: from the handbook (simh lacks it)
	l2d6                    ; 026 174
; l2d7: from the handbook (simh lacks it)
	l2d7                    ; 027 174
	movc                    ; 030 174
	movrc                   ; 031 174
	movtc                   ; 032 174
	locc                    ; 040 174
	skpc                    ; 041 174
	scanc                   ; 042 174
	spanc                   ; 043 174
	cmpc                    ; 044 174
	matc                    ; 045 174
	addn                    ; 050 174
	subn                    ; 051 174
	cmpn                    ; 052 174
	cvtnl                   ; 053 174
	cvtpn                   ; 054 174
	cvtnp                   ; 055 174
	ashn                    ; 056 174
	cvtln                   ; 057 174
	l3d0                    ; 060 174
	l3d1                    ; 061 174
	l3d2                    ; 062 174
	l3d3                    ; 063 174
	l3d4                    ; 064 174
	l3d5                    ; 065 174
; l3d6: from the handbook (simh lacks it)
	l3d6                    ; 066 174
; l3d7: from the handbook (simh lacks it)
	l3d7                    ; 067 174
	addp                    ; 070 174
	subp                    ; 071 174
	cmpp                    ; 072 174
	cvtpl                   ; 073 174
	mulp                    ; 074 174
	divp                    ; 075 174
	ashp                    ; 076 174
	cvtlp                   ; 077 174
	movci                   ; 130 174
	movrci                  ; 131 174
	movtci                  ; 132 174
	locci                   ; 140 174
	skpci                   ; 141 174
	scanci                  ; 142 174
	spanci                  ; 143 174
	cmpci                   ; 144 174
	matci                   ; 145 174
	addni                   ; 150 174
	subni                   ; 151 174
	cmpni                   ; 152 174
	cvtnli                  ; 153 174
	cvtpni                  ; 154 174
	cvtnpi                  ; 155 174
	ashni                   ; 156 174
	cvtlni                  ; 157 174
	addpi                   ; 170 174
	subpi                   ; 171 174
	cmppi                   ; 172 174
	cvtpli                  ; 173 174
	mulpi                   ; 174 174
	divpi                   ; 175 174
	ashpi                   ; 176 174
	cvtlpi                  ; 177 174
	l2dn r5                 ; 025 174
	l3dn r2                 ; 062 174
	l2dn (r3)               ; 023 174
; Floating point: single operand, cycling through the modes.
	clrf ac0                ; 000 361
	tstf (r3)               ; 113 361
	absf (r3)+              ; 223 361
	negf @(r3)+             ; 333 361
	clrd -(r3)              ; 043 361
	tstd @-(r3)             ; 153 361
	absd 12(r3)             ; 263 361 012 000
	negd @34(r3)            ; 373 361 034 000
	clrf .+20               ; 067 361 014 000
	tstd #1234              ; 127 361 234 002
	negf @#1234             ; 337 361 234 002
	absd @.+20              ; 277 361 014 000
	clrf fr5                ; 005 361
; ac, dst and ac, fdst: the accumulator in bits 6-7.
	stexp ac0,(r2)          ; 012 372
	movei ac1,(r2)+         ; 122 372
	stcfi ac2,@(r2)+        ; 232 373
	stcdi ac3,-(r2)         ; 342 373
	movfi ac0,@-(r2)        ; 052 373
	stcfl ac1,12(r2)        ; 162 373 012 000
	stcdl ac2,@34(r2)       ; 272 373 034 000
	stexp f3,r4             ; 304 372
	stf ac1,(r1)+           ; 121 370
	stcdf ac2,@(r1)+        ; 231 374
	movfo ac3,-(r1)         ; 341 374
	std ac0,@-(r1)          ; 051 370
	stcfd ac1,12(r1)        ; 161 374 012 000
	stf ac2,ac5             ; 205 370
	std fr1,f4              ; 104 370
	stf ac0,.+100           ; 067 370 074 000
; src, ac and fsrc, ac: the source in bits 0-5, the accumulator in bits 6-7.
	ldexp @(r4)+,ac0        ; 034 375
	movie -(r4),ac1         ; 144 375
	ldcif @-(r4),ac2        ; 254 376
	ldcid 12(r4),ac3        ; 364 376 012 000
	movif @34(r4),ac0       ; 074 376 034 000
	ldclf #1234,ac1         ; 127 376 234 002
	ldcld @#1234,ac2        ; 237 376 234 002
	ldcif r2,f1             ; 102 376
	mulf ac5,ac2            ; 205 362
	modf (r1),ac3           ; 311 363
	addf (r1)+,ac0          ; 021 364
	ldf @(r1)+,ac1          ; 131 365
	subf -(r1),ac2          ; 241 366
	cmpf @-(r1),ac3         ; 351 367
	divf 12(r1),ac0         ; 061 371 012 000
	ldcfd @34(r1),ac1       ; 171 377 034 000
	movof #1234,ac2         ; 227 377 234 002
	muld @#1234,ac3         ; 337 362 234 002
	modd .+200,ac0          ; 067 363 174 000
	addd @.+300,ac1         ; 177 364 274 000
	ldd ac5,ac2             ; 205 365
	subd (r1),ac3           ; 311 366
	cmpd (r1)+,ac0          ; 021 367
	divd @(r1)+,ac1         ; 131 371
	ldcdf -(r1),ac2         ; 241 377
	addd .+30,ac1           ; 167 364 024 000
	ldf #40200,ac0          ; 027 365 200 100
; movf: memory then register is ldf, register then memory stf, registers by number.
	movf (r1)+,ac1          ; 121 365
	movf ac2,-(r3)          ; 243 370
	movf ac0,.+100          ; 067 370 074 000
	movf #1,ac3             ; 327 365 001 000
	movf ac4,ac0            ; 004 365
	movf ac1,ac5            ; 105 370
	movf ac1,ac2            ; 102 370
; Branches at both ends of their range (one step past: the error cases).
	br .+256.               ; 177 001
	br .-254.               ; 200 001
	bra .                   ; 377 001
	bne .+20                ; 007 002
	beq .+20                ; 007 003
	bge .+20                ; 007 004
	blt .+20                ; 007 005
	bgt .+20                ; 007 006
	ble .+20                ; 007 007
	bpl .+20                ; 007 200
	bmi .+20                ; 007 201
	bhi .+20                ; 007 202
	blos .+20               ; 007 203
	bvc .+20                ; 007 204
	bvs .+20                ; 007 205
	bhis .+20               ; 007 206
	bcc .+20                ; 007 206
	bec .+20                ; 007 206
	blo .+20                ; 007 207
	bcs .+20                ; 007 207
	bes .+20                ; 007 207
	sob r1,.-124.           ; 177 176
	sob r5,.+2              ; 100 177
	sob %0,.                ; 001 176
; jbr and jXX: near targets give the branch, far ones the jump.
jb0:
	jbr jb1                 ; 001 001
	jne jb1                 ; 000 002
jb1:
	jbr jb2                 ; 167 000 370 001
	jeq jb2                 ; 002 002 167 000 362 001
	jle jb0                 ; 370 007
	.enabl	(ama)
	jbr jb2                 ; 137 000 110 005
	jne jb2                 ; 002 003 137 000 110 005
	clr jb0                 ; 037 012 110 003
	mov jb0,jb1             ; 337 027 110 003 114 003
	mov @jb0,r1             ; 301 037 330 377
	.dsabl	(ama)
	.blkb	730
jb2:
	jbr jb0                 ; 167 000 374 375
	jbr jb2                 ; 375 001
	jhis jb0                ; 002 207 167 000 364 375
; .int32 (high word first), ^C, and bare expressions as words with awg.
	.int32 0x12345678,-1    ; 064 022 170 126 377 377 377 377
	.word ^C 0,^c 1         ; 377 377 376 377
	.enabl	(awg)
	1234                    ; 234 002
	.dsabl	(awg)
