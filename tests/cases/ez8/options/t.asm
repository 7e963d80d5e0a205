; The options start every pass switched on: switched off at the end of the source, they do not
; reach the first lines of the next pass. Option words in either case; one the back end does not
; know.
	.area	CODE
	incw	0x21
	ld	r1,reg
	ld	0x123,r1
	.dsabl	(ODD,Ovr,lnk)
	incw	0x21
	ld	r1,reg
	ld	0x123,r1
	.enabl	(odd)
	incw	0x21
	ld	0x123,r1
	.dsabl	(odd)
	.enabl	(ovr)
	incw	0x21
	ld	0x123,r1
	.enabl	(lnk)
	ld	r1,reg
	.dsabl	(nosuch)
reg:	.ds	1
	.dsabl	(odd,ovr,lnk)
