; Expected bytes: worked out by hand from the 78K/0 series instructions user's manual (instruction code tables), each line cross-checked with mame's uPD78053 disassembler (disasm.sh qv78k0).
; The address classes at their boundaries, under .saddr and under .sfr: below 0xFE20 a 16-bit
; address, 0xFE20-0xFEFF saddr, 0xFF00-0xFF1F saddr or sfr by the directive, 0xFF20-0xFFCF sfr,
; 0xFFD0-0xFFDF a 16-bit address, 0xFFE0-0xFFFF sfr. The ALU destination, inc, dec and dbnz take
; 0xFF00-0xFF1F as saddr under both.
	.area	CODE (ABS)
	.org	0x100
	.saddr
	mov	a,0xFE1F	; 8E 1F FE
	mov	a,0xFE20	; F0 20
	mov	a,-0x1E0	; F0 20
	mov	a,0xFEFF	; F0 FF
	mov	a,0xFF00	; F0 00
	mov	a,0xFF1F	; F0 1F
	mov	a,0xFF20	; F4 20
	mov	a,0xFFCF	; F4 CF
	mov	a,0xFFD0	; 8E D0 FF
	mov	a,0xFFDF	; 8E DF FF
	mov	a,0xFFE0	; F4 E0
	mov	a,0xFFFF	; F4 FF
	add	a,0xFF10	; 0E 10
	movw	ax,0xFF10	; 89 10
	set1	0xFF10.1	; 1A 10
	add	0xFF10,#1	; 88 10 01
	inc	0xFF10		; 81 10
	dbnz	0xFF10,.+3	; 04 10 00
	.sfr
	mov	a,0xFE1F	; 8E 1F FE
	mov	a,0xFE20	; F0 20
	mov	a,0xFEFF	; F0 FF
	mov	a,0xFF00	; F4 00
	mov	a,0xFF1F	; F4 1F
	mov	a,0xFF20	; F4 20
	mov	a,0xFFCF	; F4 CF
	mov	a,0xFFD0	; 8E D0 FF
	mov	a,0xFFDF	; 8E DF FF
	mov	a,0xFFE0	; F4 E0
	mov	a,0xFFFF	; F4 FF
	mov	a,@0xFF10	; F0 10
	add	a,0xFF10	; 08 10 FF
	movw	ax,0xFF10	; A9 10
	set1	0xFF10.1	; 71 1A 10
	add	0xFF10,#1	; 88 10 01
	dec	0xFF10		; 91 10
	dbnz	0xFF10,.+3	; 04 10 00
