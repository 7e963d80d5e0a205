	.pic
	.ifdef	__PIC_Not_Selected
	.msg	"__PIC_Not_Selected: defined"
	.endif
