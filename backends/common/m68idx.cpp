// Indexed offsets sized across the scans (6809, 68HC12).
#include "m68idx.h"

int idxfits(const idxforms* z, int k, int32_t v)
{
    int32_t lim = (int32_t)1 << (z->if_bits[k] - 1);
    return v >= -lim && v < lim;
}


static void idxcheck(const idxforms* z, int k, int32_t v)
{
    if (passno == 2 && !idxfits(z, k, v))
        errlet('a');
}

int idxform(formbits* f, const idxforms* z, int lo, int32_t v)
{
    int k = lo;
    while (k < z->if_n - 1 && !idxfits(z, k, v))
        ++k;
    k = formsize(f, z->if_n - 1, k);
    idxcheck(z, k, v);
    return k;
}

int idxpcrel(formbits* f, const idxforms* z, int lo, const expval* e, uint32_t end0, int32_t* d)
{
    uint32_t v = (e->e_addr - end0) & addrmask;
    if (v & addrsign)
        v |= ~addrmask;
    int32_t d0 = (int32_t)v;
    // The displacement as the previous scan laid it out; every wider form ends later.
    int32_t t = d0;
    int known = formdisp(f, e, end0, &t);
    int k = lo;
    if (known)
        while (k < z->if_n - 1 && !idxfits(z, k, t - (z->if_len[k] - z->if_len[0])))
            ++k;
    k = formsize(f, z->if_n - 1, k);
    *d = d0 - (z->if_len[k] - z->if_len[0]);
    idxcheck(z, k, *d);
    return k;
}
