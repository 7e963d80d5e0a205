; Expected bytes: acme 0.97 (!cpu r65c02) assembling the same instructions: what the r65c00 set adds (mul from the R65C00 opcode map).
	.r65c00
	bra	.                       ; 80 FE
	bra	.+2                     ; 80 00
back:
	.blkb	126                     ; 00 00 00 00 00 00 00 00
	bra	back                    ; 80 80
	bra	fwd                     ; 80 7F
	.blkb	127                     ; 00 00 00 00 00 00 00 00
fwd:
	phx                             ; DA
	phy                             ; 5A
	plx                             ; FA
	ply                             ; 7A
	mul                             ; 02
	bbr5	0x12,.                  ; 5F 12 FD
	smb5	0x12                    ; D7 12
