; One line per row name of the instruction test; the expected counts (expect.stdout) are the
; machine cycles of the MCS-8 user's manual's instruction summary (lri 2, lmi 3), shl its two
; loads listed as 6.
	hlt
	rlc
	rfc
	ret
	inb
	dcb
	rrc
	rfz
	inc
	dcc
	ral
	rfs
	ind
	dcd
	rar
	rfp
	ine
	dce
	rtc
	inh
	dch
	rtz
	inl
	dcl
	rts
	rtp
	ada
	adb
	adc
	add
	ade
	adh
	adl
	adm
	aca
	acb
	acc
	acd
	ace
	ach
	acl
	acm
	sua
	sub
	suc
	sud
	sue
	suh
	sul
	sum
	sba
	sbb
	sbc
	sbd
	sbe
	sbh
	sbl
	sbm
	nda
	ndb
	ndc
	ndd
	nde
	ndh
	ndl
	ndm
	xra
	xrb
	xrc
	xrd
	xre
	xrh
	xrl
	xrm
	ora
	orb
	orc
	ord
	ore
	orh
	orl
	orm
	cpa
	cpb
	cpc
	cpd
	cpe
	cph
	cpl
	cpm
	nop
	lab
	lac
	lad
	lae
	lah
	lal
	lam
	lba
	lbc
	lbd
	lbe
	lbh
	lbl
	lbm
	lca
	lcb
	lcd
	lce
	lch
	lcl
	lcm
	lda
	ldb
	ldc
	lde
	ldh
	ldl
	ldm
	lea
	leb
	lec
	led
	leh
	lel
	lem
	lha
	lhb
	lhc
	lhd
	lhe
	lhl
	lhm
	lla
	llb
	llc
	lld
	lle
	llh
	llm
	lma
	lmb
	lmc
	lmd
	lme
	lmh
	lml
	adi	0x5A
	aci	0x5A
	sui	0x5A
	sbi	0x5A
	ndi	0x5A
	xri	0x5A
	ori	0x5A
	cpi	0x5A
	lia	0x11
	lib	0x12
	lic	0x13
	lid	0x14
	lie	0x15
	lih	0x18
	lil	0x1C
	lim	0x1D
	rst
	jfc	0x1234
	cfc	0x1234
	jmp	0x1234
	cal	0x1234
	jfz	0x1234
	cnz	0x1234
	jfs	0x1234
	cfs	0x1234
	jfp	0x1234
	cfp	0x1234
	jtc	0x1234
	ctc	0x1234
	jtz	0x1234
	ctz	0x1234
	jtm	0x1234
	ctm	0x1234
	jtp	0x1234
	ctp	0x1234
	inp	0
	out	8
	shl	0x1234
