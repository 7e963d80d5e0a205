; Bit operands whose dotted symbols are defined after use: the sizing pass splits them as the final
; pass does, so no label moves between the two and no value is "changing".
	.area	CODE (ABS)
	.org	0x100
	set1	flags.ready.3
	bt	flags.ready.b.two,done
	clr1	0xFE21.b.two
	bf	flags.ready.b.two,done
done:	ret
flags.ready = 0xFE40
b.two = 2
