// Unit tests of the test back end: its tables, mchinit, and machine for rows the source cannot reach.
#include "qvasm.h"
#include "testmch.h"
#include "unitcheck.h"

// Checks the test back end in three steps: its fixed tables, then mchinit in the three passes,
// then machine with a row built by hand. The last two plant values in the global assembler state,
// make the call and look at what changed. main must run symboot first, as the symbols those steps
// write through come from it. Failures are counted by check, and checked turns the count into the
// exit status.
static void testtables()
{
    int n = 0;
    // This stops on the flagged row without counting it, so 112 is the index of the last of 113
    // rows.
    while ((mne[n].op_flags & OPF_LAST) == 0)
        ++n;
    check(n == 112, "mne: 113 rows, the last one flagged");
    check(std::strcmp(mne[111].op_name, ".setdp") == 0 && mne[111].op_type == T_SETDP,
          "mne: .setdp, type 80, after the 111 core rows");
    check(std::strcmp(mne[112].op_name, ".opcode") == 0 && mne[112].op_type == T_OPCODE,
          "mne: .opcode, type 40, last");
    bool core = true;
    for (int i = 0; i < 111; ++i)
        core = core && mne[i].op_type >= OP_ENABL && mne[i].op_type <= OP_TRACE && mne[i].op_flags == 0;
    check(core, "mne: the first 111 rows are core directives");
    check(std::strcmp(mchtitle, "Qelvar Test Assembler") == 0 && std::strcmp(mchsrcext, "asm") == 0,
          "title and source extension");

    bool ok = true;
    for (int b = 0; b < 256; ++b) {
        int want = 0x80;
        if (b < 16)
            want = b;
        else if (b % 0x11 == 0)
            want = b / 0x11;
        ok = ok && opcycles[b] == want;
    }
    check(ok, "opcycles: 0x00-0x0F count 0-15, 0x11 * k counts k, others 0x80");
    check(mchmodes[0] != nullptr && mchmodes[1] == nullptr && mchmodes[0]->gm_usemap == 0 &&
              mchmodes[0]->gm_mask == 0xFFFF && mchmodes[0]->gm_range == 0xFFFF &&
              mchmodes[0]->gm_map[0] == 0x80 && mchmodes[0]->gm_map[31] == 0x9F,
          "mchmodes: only slot 0, the plain 16-bit word mode");
}

static void testmchinit()
{
    passno = 0;
    // The planted 7s differ from the expected 1 and 0, so the check passes only if mchinit really
    // writes both.
    hlsym->sy_value = 7;
    cpusym->sy_value = 7;
    dparea = &_DATA;
    mchinit();
    check(hlsym->sy_value == 1 && cpusym->sy_value == 0 && dparea == nullptr,
          "mchinit pass 0: high byte first, variant 0, no direct-page area");
    for (int p = 1; p <= 2; ++p) {
        passno = p;
        // These values differ from the pass 0 settings, so setting them again in a later pass
        // would show.
        hlsym->sy_value = 0;
        cpusym->sy_value = 5;
        dparea = &_DATA;
        mchinit();
        check(hlsym->sy_value == 0 && cpusym->sy_value == 5 && dparea == nullptr,
              "mchinit passes 1 and 2: only the direct-page area is reset");
    }
}

static void testbadrow()
{
    // Type 41 matches neither .opcode (40) nor .setdp (80), and no row of the table leads here.
    static opentry bad = {nullptr, ".bad", 41, 0, 0};
    passno = 2;
    errclear();
    lstclear();
    lstcycles = 0x4000;
    std::strcpy(linebuf, "");
    lineptr = linebuf;
    machine(&bad);
    check(errnlet == 1 && errlets[0] == 'o', "an unknown row type reports o");
    check(reported("<o> Internal Opcode Error.\n"), "an unknown row type: its message");
    // The low byte of 0x7FFE is 0xFE, which is 254.
    check(lstcycles == 0x7FFE, "an unknown row type: cycle code 254, not listed");
    check(lstcnt == 0, "an unknown row type writes nothing");
}

int main()
{
    symboot();
    setaddrw(2);
    testtables();
    testmchinit();
    testbadrow();
    return checked();
}
