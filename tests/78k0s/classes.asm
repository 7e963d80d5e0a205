; Expected bytes: worked out by hand from the 78K/0S series instructions user's manual (instruction code tables, operation list); no independent tool exists for the 78K/0S.
; The address classes at their boundaries, under .saddr and under .sfr: below 0xFE20 a 16-bit
; address, 0xFE20-0xFEFF saddr, 0xFF00-0xFF1F saddr or sfr by the directive, 0xFF20-0xFFCF sfr,
; 0xFFD0-0xFFDF a 16-bit address, 0xFFE0-0xFFFF sfr. The ALU (source and destination), inc, dec
; and dbnz take 0xFF00-0xFF1F as saddr under both; xch A follows the directive.
	.area	CODE (ABS)
	.org	0x100
	.saddr
	mov	a,0xFE1F	; 29 1F FE
	mov	a,0xFE20	; 25 20
	mov	a,-0x1E0	; 25 20
	mov	a,0xFEFF	; 25 FF
	mov	a,0xFF00	; 25 00
	mov	a,0xFF1F	; 25 1F
	mov	a,0xFF20	; 27 20
	mov	a,0xFFCF	; 27 CF
	mov	a,0xFFD0	; 29 D0 FF
	mov	a,0xFFDF	; 29 DF FF
	mov	a,0xFFE0	; 27 E0
	mov	a,0xFFFF	; 27 FF
	mov	a,*0xFF10	; 27 10
	mov	0xFF10,a	; E5 10
	mov	0xFF10,#5	; F5 10 05
	add	a,0xFF10	; 85 10
	movw	ax,0xFF10	; D6 10
	set1	0xFF10.1	; 0A 1A 10
	bt	0xFF10.2,.+4	; 0A A8 10 00
	add	0xFF10,#1	; 81 10 01
	inc	0xFF10		; C5 10
	dbnz	0xFF10,.+3	; 32 10 00
	xch	a,0xFF10	; 05 10
	xch	a,0xFEA0	; 05 A0
	xch	a,0xFFA0	; 07 A0
	.sfr
	mov	a,0xFE1F	; 29 1F FE
	mov	a,0xFE20	; 25 20
	mov	a,0xFEFF	; 25 FF
	mov	a,0xFF00	; 27 00
	mov	a,0xFF1F	; 27 1F
	mov	a,0xFF20	; 27 20
	mov	a,0xFFCF	; 27 CF
	mov	a,0xFFD0	; 29 D0 FF
	mov	a,0xFFDF	; 29 DF FF
	mov	a,0xFFE0	; 27 E0
	mov	a,0xFFFF	; 27 FF
	mov	a,@0xFF10	; 25 10
	mov	0xFF10,a	; E7 10
	mov	0xFF10,#5	; F7 10 05
	add	a,0xFF10	; 85 10
	set1	0xFF10.1	; 0A 16 10
	bt	0xFF10.2,.+4	; 0A A4 10 00
	add	0xFF10,#1	; 81 10 01
	dec	0xFF10		; D5 10
	dbnz	0xFF10,.+3	; 32 10 00
	xch	a,0xFF10	; 07 10
	xch	a,0xFEA0	; 05 A0
	xch	a,0xFFA0	; 07 A0
