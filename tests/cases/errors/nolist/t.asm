; an error line in the listing and its companion records
	.word	undf
