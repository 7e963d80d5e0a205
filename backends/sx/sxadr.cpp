// SX operand parser: the operation prefixes, bit operands, fr-w, pc+w and the keywords.
#include <cstring>
#include "qvasm.h"
#include "sx.h"

static const mchreg8 wm[] = {{"w", 0x28}, {"m", 0x29}, {"", 0}};
static const mchreg8 ports[] = {
    {"!ra", 5}, {"!rb", 6}, {"!rc", 7}, {"!rd", 8}, {"!re", 9}, {"!option", 2}, {"!wdt", 4},
    {"", 0},
};

// The prefixes, two-character ones first.
static const struct { const char* text; int sub; } prefixes[] = {
    {"++", P_INC}, {"--", P_DEC}, {"<<", P_RL}, {">>", P_RR}, {"<>", P_SWAP}, {"/", P_NOT},
};

static int foldeq(const char* p, const char* s, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (chrfold[p[i] & 0x7F] != chrfold[s[i] & 0x7F])
            return 0;
    return 1;
}

// Evaluates the text from lineptr to end, then stands after it plus skip characters.
static void evalto(expval* e, char* end, int skip)
{
    int mark = rstmark();
    rstcut(end, 0);
    evalexp(e);
    if (nextnb() != 0)
        errsyntax();            // text the expression did not take
    rstback(mark);
    lineptr = end + skip;
}

void parseop(sxop* o)
{
    bselswap(1);        // '<#' and '>#' become '#<' and '#>'
    expclear(&o->o_e);
    o->o_sub = 0;
    int c = nextnb();
    if (c == '#') {
        evalexp(&o->o_e);
        o->o_mode = O_IMM;
        return;
    }
    backch(c);
    for (const auto& p : prefixes) {
        size_t n = std::strlen(p.text);
        if (std::strncmp(lineptr, p.text, n) == 0) {
            lineptr += n;
            o->o_mode = O_PRE;
            o->o_sub = p.sub;
            return;             // the file register follows, read by the encoder
        }
    }
    // The operand's text: to its comma or the comment, trailing blanks left out.
    char* end = opend(lineptr);
    if (char* comma = lastcomma(lineptr, end)) {
        while (char* first = lastcomma(lineptr, comma))
            comma = first;
        end = comma;
    }
    char* last = end;
    while (last > lineptr && (last[-1] == ' ' || last[-1] == '\t'))
        --last;
    size_t len = (size_t)(last - lineptr);
    if (len == 0)
        errsyntax();
    if (len == 4 && (foldeq(lineptr, "pc+w", 4) || foldeq(lineptr, "w+pc", 4))) {
        lineptr = last;
        o->o_mode = O_PCW;
        return;
    }
    if (int k = kwfinda8(wm)) {
        o->o_mode = k == 0x28 ? O_W : O_M;
        return;
    }
    if (int k = kwfinda8(ports)) {
        o->o_mode = O_PORT;
        o->o_sub = k;
        return;
    }
    if (len > 2 && last[-2] == '-' && chrfold[last[-1] & 0x7F] == 'w') {
        evalto(&o->o_e, last - 2, 2);
        o->o_mode = O_FRW;
        return;
    }
    if (len > 2 && last[-2] == '.' && last[-1] >= '0' && last[-1] <= '7') {
        int b = last[-1] - '0';
        evalto(&o->o_e, last - 2, 2);
        o->o_mode = O_BIT + b;
        return;
    }
    evalexp(&o->o_e);
    o->o_mode = O_FR;
}
