; Every message of the literals, each with the words the line still writes.
	.flt32	1e39
	.flt32	1e-70
	.flt64	1e99999999
	.flt96	-1e-99999999
	.flt32	1.2.3
	.fltpk	1x5
	.fltpk	1.2.3
	.fltpk	1e2e3
	.fltpk	1e-1016
	.fltpk	-1e1000
	move.b	#^f1.0,d0
	.qword	$!1
	.qword	x
