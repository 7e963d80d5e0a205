; .end where .__.END. is a label
.__.END.:	.byte	1
	.end	5
	.end
	.byte	2
