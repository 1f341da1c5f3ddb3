#include "toolkit/rwlib.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/cp866.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/geometry.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"

namespace {

std::unique_ptr<RwLibState> gRwLib;

using gr::Handle;

// Selects the brush that was there before (or a neutral one) so that a brush
// about to be freed is no longer in use.
void PutBack(Handle dc, Handle old) { gr::SelectObject(dc, old ? old : WinSys().hBlack); }

std::optional<std::string> ReadLine(PalPtr Pal, const std::string& SIn, bool digitsOnly, EntryWayOut* out) {
    static const std::string kFieldCursor = "│"_cp;
    WinPtr w = CurrentWindow();
    const Handle dc = w->DCR;
    Handle brush = gr::CreateSolidBrush((*Pal)[DeskTop]);
    Handle old = gr::SelectObject(dc, brush);
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    const int x = w->MarkX, y = w->MarkY;
    RwLib().Wrx = w->MarkX;
    RwLib().Wry = w->MarkY;
    const int h = gr::TextHeight(dc, "W");
    std::string S = SIn;
    // A text the field comes with is selected, and shown so: the first
    // character typed replaces it, Backspace, Del or a cursor key starts
    // editing it, Enter takes it as it stands.
    bool selected = !S.empty();
    bool result = true;
    for (bool editing = true; editing;) {
        int after = x;
        if (selected) {
            gr::SetBkColor(dc, (*Pal)[MenuText]);
            gr::SetTextColor(dc, (*Pal)[MenuBar]);
            gr::OutTextXY(dc, x, y, S);
            after += gr::TextWidth(dc, S);
        }
        gr::SetBkColor(dc, (*Pal)[MenuBar]);
        gr::SetTextColor(dc, (*Pal)[MenuText]);
        gr::OutTextXY(dc, after, y, selected ? kFieldCursor : S + kFieldCursor);
        gr::TEvent e;
        const auto wayOut = [&] {
            return out && ((e.What == gr::evKeyDown && e.Keys == out->key) ||
                           (e.What == gr::evLMouseDown && out->area.contains(e.Where)));
        };
        do {
            gr::GetEvent(e);
        } while (e.What != gr::evKeyDown && !wayOut());
        gr::Bar(dc, x, y, x + gr::TextWidth(dc, S + kFieldCursor), y + h);
        if (wayOut()) {
            out->taken = true;
            if (e.What == gr::evLMouseDown) out->click = e.Where;
            result = false;
            break;
        }
        if (e.Keys == kbDel) {
            S.clear();
            selected = false;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(e.Keys & 0xFF);
        switch (c) {
            case 8:
                if (!S.empty()) S.pop_back();
                selected = false;
                break;
            case 27:
                S.clear();
                result = false;
                editing = false;
                break;
            case 13: editing = false; break;
            case 0: selected = false; break;
            default:
                if (digitsOnly && (c < '0' || c > '9')) break;
                if (selected) S.clear();
                selected = false;
                if (S.size() < 255) S.push_back(static_cast<char>(c));
                break;
        }
    }
    PutBack(dc, old);
    gr::DeleteObject(brush);
    if (!result) return std::nullopt;
    return S;
}

// The box of a menu or list, drawn on a bitmap of its own.
struct Box {
    Handle mem = 0, bitmap = 0, frame = 0, back = 0;
    int txtW = 12;
    int height = 0;

    Box(PalPtr Pal, int Wid, int Step, const strArr* S, Handle font) {
        frame = gr::CreateSolidBrush((*Pal)[WinFrame]);
        back = gr::CreateSolidBrush((*Pal)[DeskTop]);
        mem = gr::CreateDC();
        gr::SelectObject(mem, font);
        txtW = gr::TextHeight(mem, "W");
        height = Step * txtW + 2 * wm::kMenuFrameTop;
        bitmap = gr::CreateCompatibleBitmap(mem, Wid, height);
        gr::SelectObject(mem, bitmap);
        gr::SelectObject(mem, back);
        gr::Bar(mem, 0, 0, Wid, height);
        gr::SelectObject(mem, frame);
        gr::Rect r;
        gr::SetRect(r, 0, 0, Wid, height);
        gr::FrameRect(mem, r, 2, 1);
        gr::SetBkMode(mem, gr::Transparent);
        gr::SetTextColor(mem, (*Pal)[WinText]);
        gr::SetBkColor(mem, (*Pal)[WinBack]);
        gr::SetTextJustify(mem, gr::LeftText, gr::TopText);
        for (int i = 1; i <= Step; ++i)
            gr::OutTextXY(mem, wm::kMenuTextX, wm::kMenuFrameTop + (i - 1) * txtW, S ? S->Line(i) : std::string());
    }
    ~Box() {
        gr::DeleteObject(mem);
        gr::DeleteObject(bitmap);
        gr::DeleteObject(frame);
        gr::DeleteObject(back);
    }
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    // The box grows downward from its top edge, its lower lines first, K
    // rows per step; then the whole box. Input made while it unrolls is
    // dropped.
    void Unroll(Handle dc, int UX, int UY, int Wid, int K) const {
        const InputHold hold = HoldInput();
        if (K > 0) {
            for (int j = 0; j <= height / K; ++j) {
                const int rows = std::min(j * K, height);
                if (rows <= 0) continue;
                gr::BitBlt(dc, UX, UY, Wid, rows, mem, 0, height - j * K, gr::SrcCopy);
                effShowStep();
            }
        }
        gr::BitBlt(dc, UX, UY, Wid, height, mem, 0, 0, gr::SrcCopy);
        DropHeldInput(hold);
    }
};

}  // namespace

RwLibState& RwLib() {
    if (!gRwLib) gRwLib = std::make_unique<RwLibState>();
    return *gRwLib;
}

void ResetRwLib() { gRwLib = std::make_unique<RwLibState>(); }

void WriteG(const std::string& S) {
    WinPtr w = CurrentWindow();
    const Handle dc = w->DCR;
    RwLib().Wrx = w->MarkX;
    RwLib().Wry = w->MarkY;
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::OutTextXY(dc, w->MarkX, w->MarkY, S);
    w->MarkX = static_cast<uint16_t>(w->MarkX + gr::TextWidth(dc, S));
    RwLib().Wrx = w->MarkX;
}

std::optional<std::string> ReadGStr(PalPtr Pal, const std::string& SIn, EntryWayOut* out) {
    return ReadLine(Pal, SIn, false, out);
}

std::optional<std::string> ReadGNum(PalPtr Pal, const std::string& SIn) { return ReadLine(Pal, SIn, true, nullptr); }

namespace {

uint16_t MenuIn(WindowRec* w, PalPtr Pal, int UX, int UY, int Wid, int K, int Step, const strArr* S) {
    WindowSystem& ws = WinSys();
    const Handle dc = w->DCR;
    gr::SetCursor(ws.CurHnd[4]);
    Box box(Pal, Wid, Step, S, static_cast<Handle>(w->TitleFont));
    box.Unroll(dc, UX, UY, Wid, K);

    // The box as drawn, in screen coordinates (the work area is the context's
    // viewport), and only as far as the work area shows it.
    gr::Rect view, R;
    gr::GetViewPort(dc, view);
    const int left = view.left + UX, top = view.top + UY;
    gr::SetRect(R, std::max<int>(left, view.left), std::max<int>(top, view.top), std::min<int>(left + Wid, view.right),
                std::min<int>(top + box.height, view.bottom));
    // The line under the mouse, 0-based; -1 on the frame above and below the lines.
    auto line = [&](gr::Point p) {
        const int dy = p.y - top - wm::kMenuFrameTop;
        return dy >= 0 && dy < Step * box.txtW ? dy / box.txtW : -1;
    };
    auto invert = [&](int sel) {
        gr::PatBlt(dc, UX + 3, UY + wm::kMenuFrameTop + sel * box.txtW, Wid - 6, box.txtW, gr::DstInvert);
    };

    gr::Point P = gr::MousePT;
    int Sel = line(P);
    if (Sel < 0) Sel = 0;
    uint16_t made = 0;  // the Esc or the click that ends the menu
    for (;;) {
        if (Sel >= 0) invert(Sel);
        uint16_t code;
        do {
            code = EMUL_PROC();
        } while (code == 0);
        P = gr::MousePT;
        if (Sel >= 0) invert(Sel);
        const bool inside = gr::PtInRect(R, P);
        if (inside) {
            Sel = line(P);
            gr::SetCursor(ws.CurHnd[4]);
        } else {
            Sel = -1;
            gr::SetCursor(ws.hDefaultCursor);
        }
        made = code;
        if (code == gr::evLMouseDown && !inside) code = 27;
        if (code == 27) Sel = -1;
        if ((code == gr::evLMouseDown && Sel >= 0) || code == 27) break;
    }
    if (Sel >= 0) invert(Sel);
    gr::ClipCursor(nullptr);
    gr::SetCursor(ws.hDefaultCursor);
    // Left without a choice: the window's own loop gets the Esc or the click
    // too, so that one Esc closes the window and a click on an icon acts.
    if (Sel < 0) EmulUnread(made);
    return static_cast<uint16_t>(Sel + 1);
}

void ListIn(const WindowRec* w, PalPtr Pal, int Ux, int Uy, int Wid, int k, int Step, const strArr* S) {
    Box box(Pal, Wid, Step, S, static_cast<Handle>(w->TitleFont));
    box.Unroll(w->DCR, Ux, Uy, Wid, k);
}

}  // namespace

uint16_t Menu(const Window& w, PalPtr Pal, int UX, int UY, int Wid, int K, int Step, const strArr* S) {
    return MenuIn(&w.Rec(), Pal, UX, UY, Wid, K, Step, S);
}

uint16_t Menu(PalPtr Pal, int UX, int UY, int Wid, int K, int Step, const strArr* S) {
    return MenuIn(CurrentWindow(), Pal, UX, UY, Wid, K, Step, S);
}

void List(const Window& w, PalPtr Pal, int Ux, int Uy, int Wid, int k, int Step, const strArr* S) {
    ListIn(&w.Rec(), Pal, Ux, Uy, Wid, k, Step, S);
}

void List(PalPtr Pal, int Ux, int Uy, int Wid, int k, int Step, const strArr* S) {
    ListIn(CurrentWindow(), Pal, Ux, Uy, Wid, k, Step, S);
}
