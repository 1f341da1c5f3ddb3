/*
 * Loads a BMP into a temporary memory context, blits it at its own size and frees both.
 */
#include "toolkit/ubmp.h"

void PutBMP(uint16_t DC, int X, int Y, const std::string& FileName, bool Copy) {
    BMRec bm;
    bm.BMDCR = gr::CreateDC();
    bm.hBitmap = gr::LoadBitmap(bm.BMDCR, FileName);
    if (bm.hBitmap != 0 && gr::GetObject(bm.hBitmap, 14, bm.BInfo) != 0) {
        gr::SelectObject(bm.BMDCR, bm.hBitmap);
        gr::BitBlt(DC, X, Y, bm.BInfo.bmWidth, bm.BInfo.bmHeight, bm.BMDCR, 0, 0, Copy ? gr::SrcCopy : gr::SrcInvert);
    }
    gr::Handle dc = bm.BMDCR;
    // The context goes first, so the bitmap is no longer selected when freed.
    gr::DeleteObject(dc);
    if (bm.hBitmap != 0) {
        gr::Handle b = bm.hBitmap;
        gr::DeleteObject(b);
    }
}
