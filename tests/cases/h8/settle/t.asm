; Short or long by the address, which here depends on the sizes chosen: forms only grow, so the
; scans settle. Pass 0 takes every long form.
	.area	C
; In the page either way: short, with the addresses of the short forms.
s2:	mov.b	@(0xff00 - 4 + (e2 - s2)),r2h
	mov.b	r3h,@(0xff00 - 4 + (e2 - s2))
e2:
; In the page with the long forms, out of it with the short ones: long in the end, with the
; address back in the page.
s1:	mov.b	@(0xff00 - 8 + (e1 - s1)),r0l
	mov.b	r1l,@(0xff00 - 8 + (e1 - s1))
e1:	nop
