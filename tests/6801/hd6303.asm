; Expected bytes: worked by hand from the HD6301/HD6303 data sheet's opcode map (aim 61/71, oim
; 62/72, eim 65/75, tim 6B/7B, xgdx 18, slp 1A) and checked with the capstone disassembler
; (hd6301); the 6801 rows included at the end are those of m6801.asm (crasm, cpu 6801).
; Under .hd6303: xgdx, slp and the bit-manipulation rows in every form they have.
	.hd6303
	xgdx	; 18
	slp	; 1A

; Bit manipulation: #mask then a direct address, or an offset and X.
	aim	#0x0F,0x40	; 71 0F 40
	aim	#0x0F,2,x	; 61 0F 02
	oim	#0x0F,0x40	; 72 0F 40
	oim	#0x0F,2,x	; 62 0F 02
	eim	#0x0F,0x40	; 75 0F 40
	eim	#0x0F,2,x	; 65 0F 02
	tim	#0x0F,0x40	; 7B 0F 40
	tim	#0x0F,2,x	; 6B 0F 02
	aim	#0,0	; 71 00 00
	oim	#0xFF,0xFF	; 72 FF FF
	eim	#0x100,*0x20	; 75 00 20   masked mask; forced direct
	tim	#-1,,x	; 6B FF 00   masked mask; offset 0
	aim	#0x80,0xFF,x	; 61 80 FF
	oim	#1, 0x10 ,x	; 62 01 10   blanks around the address
	eim	#<0x1234,0x12	; 75 34 12
	tim	#>0x1234,>0x5678	; 7B 12 56
	AIM	#1,0x10	; 71 01 10   names in any case
	xgdx	slp	; 18 1A   two statements on one line

; Every 6801 row assembles as under .6801.
	.include "m6801.asm"
