; Expected bytes: acme 0.97 (!cpu r65c02) assembling the same instructions: what the r65f11 set adds.
	.r65f11
	bbr0	0x12,.                  ; 0F 12 FD
	bbs0	*0x12,.+3               ; 8F 12 00
	bbr1	0x12,.                  ; 1F 12 FD
	bbs1	*0x12,.+3               ; 9F 12 00
	bbr2	0x12,.                  ; 2F 12 FD
	bbs2	*0x12,.+3               ; AF 12 00
	bbr3	0x12,.                  ; 3F 12 FD
	bbs3	*0x12,.+3               ; BF 12 00
	bbr4	0x12,.                  ; 4F 12 FD
	bbs4	*0x12,.+3               ; CF 12 00
	bbr5	0x12,.                  ; 5F 12 FD
	bbs5	*0x12,.+3               ; DF 12 00
	bbr6	0x12,.                  ; 6F 12 FD
	bbs6	*0x12,.+3               ; EF 12 00
	bbr7	0x12,.                  ; 7F 12 FD
	bbs7	*0x12,.+3               ; FF 12 00
back:
	.blkb	125                     ; 00 00 00 00 00 00 00 00
	bbr0	0x12,back               ; 0F 12 80
	bbs7	0x12,fwd                ; FF 12 7F
	.blkb	127                     ; 00 00 00 00 00 00 00 00
fwd:
	rmb0	0x12                    ; 07 12
	smb0	*0x12                   ; 87 12
	rmb1	0x12                    ; 17 12
	smb1	*0x12                   ; 97 12
	rmb2	0x12                    ; 27 12
	smb2	*0x12                   ; A7 12
	rmb3	0x12                    ; 37 12
	smb3	*0x12                   ; B7 12
	rmb4	0x12                    ; 47 12
	smb4	*0x12                   ; C7 12
	rmb5	0x12                    ; 57 12
	smb5	*0x12                   ; D7 12
	rmb6	0x12                    ; 67 12
	smb6	*0x12                   ; E7 12
	rmb7	0x12                    ; 77 12
	smb7	*0x12                   ; F7 12
	rmb0	0xFF                    ; 07 FF
