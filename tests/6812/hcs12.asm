; Expected bytes: m68hc11-as -m68hc12 -S (the same with -m68hcs12), assembling the line as written
; (ldaa/ldab/oraa/orab/staa/stab for lda/ldb/ora/orb/sta/stb, cpd/cpy/cpx/cps for cmpd/cmpy/cmpx/
; cmps, a direct jmp/emacs/call and read-modify-write address written as
; the extended one it becomes). By hand from the CPU12 reference manual where the GNU assembler
; has no such form: wavr, psh/pul (the push and pull opcodes), sex/tfr/exg with cc, ccr, s, t2
; or t3 (the transfer post-byte table),
; [,r], ,r+ and r+ with no count, and the PC-relative movb/movw offsets, which the manual
; corrects by the bytes that follow the post byte (GNU writes them uncorrected).
; All checked with capstone (cpu12), which names F0-FB as the A rows, wants a page byte
; after call [..] and has no trap: those checked with m68hc11-objdump -m m68hc12.
; The rows for the HCS12: the same bytes.
	.hcs12
	.include	"rows.inc"
