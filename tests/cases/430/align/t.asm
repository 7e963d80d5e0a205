; An instruction at an odd address starts one byte later in a new object record; a forward
; constant that the constant generator takes shrinks its mov from pass 0 to pass 1, and the
; later label then has the same address in passes 1 and 2.
	.area	C
	.byte	1
	nop
	mov	#k,r5
lbl:	jmp	lbl
	mov	#lbl,r6
k	=	4
