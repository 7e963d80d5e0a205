// National COP400 back end: row types, refusal keys, variant table and state.
#pragma once
#include "qvasm.h"
#include "bkcom.h"
#include "cop4adr.h"

// Row types of mne (op_type); op_value is the published opcode, the base of its field forms,
// or, above 0xFF, a two-byte instruction whose high byte (0x23 or 0x33) is written first.
enum {
    T_ONE = 40,     // one byte, fixed
    T_TWO = 41,     // two bytes, fixed
    T_IMM4 = 42,    // aisc stii: 4-bit immediate in the byte
    T_IMM433 = 43,  // lei ogi: 0x33, then the 4-bit immediate in the byte
    T_RAM = 44,     // ld x xds xis: RAM register in bits 4-5
    T_RD = 45,      // ldd xad: 0x23, then r,d
    T_SKMBZ = 46,   // skmbz: bit select
    T_SKGBZ = 47,   // skgbz: 0x33, then the bit select
    T_JMP = 48,     // jmp: address in the ROM
    T_JP = 49,      // jp: in the current page
    T_JP23 = 50,    // jp23: in pages 2 and 3
    T_JSR = 51,     // jsr: address in the ROM
    T_JSRP = 52,    // jsrp: subroutine in page 2
    T_RMB = 53,     // rmb: RAM bit
    T_SMB = 54,     // smb: RAM bit
    T_LBI = 55,     // lbi r,d: one or two bytes
    T_XADD = 56,    // .xad: the xad restriction flag
    T_SETPG = 90,   // .setpg [page][,area]
    T_COP = 91,     // .cop [variant]
    T_ROM = 92,     // .rom_256 .rom_512 .rom_1k .rom_2k: ROM size class
};

// Refusal key of a row, in op_flags: 0 never refused; k = 1..16 the bit 1 << (k - 1) of a
// variant's word 1, k = 17..23 the bit 1 << (k - 17) of its word 2.
constexpr uint8_t K_MASK = 0x1F, K_WORDS = 16, K_LAST = 23;
constexpr uint8_t key1(int bit) { return (uint8_t)(bit + 1); }
constexpr uint8_t key2(int bit) { return (uint8_t)(K_WORDS + bit + 1); }
// Word-1 bit 0x2000 (xabr) also restricts xad to 3,15.
constexpr uint16_t XABRBIT = 0x2000;

// One member of the family: two words of invalid-instruction bits and its ROM size class
// (0 256 bytes, 1 512, 2 1K, 3 2K).
struct copvar {
    const char* cv_name;
    uint16_t cv_bad1;
    uint16_t cv_bad2;
    uint16_t cv_rom;
};
extern const copvar copvars[];  // ended by a null name
extern const mchreg6 copregs[];
extern const cycdef copcycdef;
