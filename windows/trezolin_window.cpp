// SPDX-FileCopyrightText: 2026 The Trezolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/trezolin_window.h"

#include "design/messages.h"
#include "lesson/controls.h"
#include "windows/language.h"
#include "windows/resources.h"
#include "windows/wide_text.h"
#include "windows/window_font.h"

#include <commctrl.h>

#include <algorithm>

namespace trezolin::windows {

namespace {

// A fixed-size window with its system menu and close box, and no minimise or maximise box.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The style and this extended style are used both to create the window and to work out its outer
// size in WindowSize, so the size computed for a DPI fits the frame the window really has.
constexpr DWORD kWindowExStyle = 0;

} // namespace

// Members are built in their declaration order, so presenter_, declared last, receives *this as
// its Screen after every other member exists; it writes nothing into the window until Create calls
// Load.
TrezolinWindow::TrezolinWindow(LessonSetup setup, std::unique_ptr<RandomSource> random)
    : language_(setup.language), controlsIn_(ControlsIn(setup.language)), presenter_(*this, std::move(random), setup)
{
}

// DestroyWindow also destroys the child controls, so they stop using font_ and the brushes before
// those are deleted; WM_NCDESTROY clears hwnd_ along the way. brushes_ holds only brushes BrushOf
// created, never system brushes.
TrezolinWindow::~TrezolinWindow()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
    if (font_)
        DeleteObject(font_);
    if (background_)
        DeleteObject(background_);
    for (HICON icon : {bigIcon_, smallIcon_})
        if (icon)
            DestroyIcon(icon);
    for (const auto& [colour, brush] : brushes_)
        DeleteObject(brush);
    FreeNotifications(notifications_);
}

// If the window cannot be made, Create returns false with background_ already made; the destructor
// frees it.
bool TrezolinWindow::Create(HINSTANCE instance)
{
    const design::Window& w = design::kWindow;
    instance_ = instance;
    background_ = CreateSolidBrush(ColourRef(w.background));
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_TREZOLIN));
    RegisterPictureClass(instance);
    if (!BaseWindow::Create(instance, Wide(w.title).c_str(), kWindowStyle, kWindowExStyle, icon, background_))
        return false;

    // Windows' controls carry no language of their own: the window keeps its language's identifier.
    SetPropW(hwnd_, kLanguageProperty,
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(LocaleNameToLCID(WindowsTag(language_).c_str(), 0))));
    // Controls come before tooltips, which attach to their handles. Layout then sets fonts,
    // places, the list's entry height and the tooltip width, and sets dpi_, which PlaceInMiddle
    // reads. The presenter loads only once the controls exist to receive its text.
    CreateControls(instance);
    CreateTooltips(instance);
    notifications_ = LoadNotifications();
    // A hidden, zero-sized static control is made only when the notification event could not be
    // loaded; Say writes there instead.
    if (!notifications_.raiseNotificationEvent)
        saidRecord_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 0, 0, hwnd_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSaidRecordId)), instance, nullptr);
    Layout(static_cast<int>(GetDpiForWindow(hwnd_)));
    presenter_.Load();
    PlaceInMiddle();
    return true;
}

// The window is centred in the work area of its monitor, which excludes the task bar. For a
// 1920-pixel-wide work area and an 800-pixel window, the left edge is (1920 - 800) / 2 = 560.
void TrezolinWindow::PlaceInMiddle()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& area = monitor.rcWork;
    const SIZE size = WindowSize(dpi_);
    SetWindowPos(hwnd_, nullptr, area.left + (area.right - area.left - size.cx) / 2,
                 area.top + (area.bottom - area.top - size.cy) / 2, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Each state points at its row of the translated controls, and the row's handle lands at the same
// index in controls_, so a row number reaches the description, the state and the window alike.
void TrezolinWindow::CreateControls(HINSTANCE instance)
{
    // Made front to back: each new control goes behind those made before it.
    for (std::size_t row = 0; row < design::kControls.size(); ++row) {
        states_[row].control = &controlsIn_[row];
        controls_[row] = CreateControl(hwnd_, instance, ControlId(row), states_[row]);
    }
    for (const std::size_t row : design::TabOrder(design::Arrangement::Designed))
        tabOrder_.push_back(controls_[row]);
    // Until the window is first deactivated, activating it puts the focus on the first control in
    // tab order.
    lastFocus_ = tabOrder_.front();
}

// If the tooltip window cannot be made, tooltip_ stays null and Layout skips setting its width.
void TrezolinWindow::CreateTooltips(HINSTANCE instance)
{
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, instance,
                               nullptr);
    if (!tooltip_)
        return;
    for (std::size_t row = 0; row < design::kControls.size(); ++row) {
        const design::Control& c = controlsIn_[row];
        // Controls with no tooltip text get no tool at all.
        if (c.tooltip.empty())
            continue;
        std::wstring text = Wide(c.tooltip);
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        // TTF_IDISHWND makes uId the control's own handle, and TTF_SUBCLASS lets the tooltip watch
        // that control's mouse messages itself, so the window relays none.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(controls_[row]);
        tool.lpszText = text.data();
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

// Looks up the description's control for the role, then its row, then the handle made for that
// row.
HWND TrezolinWindow::ControlWith(design::Role role) const
{
    return controls_[design::RowOf(design::ControlWith(role))];
}

// The new font is in every control before the old one is deleted, so no control ever holds a
// deleted font. WM_SETFONT is sent without redrawing, and the RedrawWindow at the end repaints
// everything once.
void TrezolinWindow::Layout(int dpi)
{
    dpi_ = dpi;
    HFONT font = CreateWindowFont(dpi);
    for (std::size_t row = 0; row < design::kControls.size(); ++row) {
        const RECT r = ToDevicePixels(design::kControls[row].place, dpi);
        SendMessageW(controls_[row], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        // SWP_FRAMECHANGED: a vertex box works out its text band again for the new font.
        SetWindowPos(controls_[row], nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    if (font_)
        DeleteObject(font_);
    font_ = font;
    SetIcons(dpi);

    HWND methods = ControlWith(design::Role::MethodList);
    RECT inside;
    GetClientRect(methods, &inside);
    const auto entries = static_cast<std::size_t>(SendMessageW(methods, LB_GETCOUNT, 0, 0));
    // The entry height is shared out from the list's inner height and its current number of
    // entries.
    SendMessageW(methods, LB_SETITEMHEIGHT, 0, MAKELPARAM(design::EntryHeight(inside.bottom - inside.top, entries), 0));
    // Without a width, a tooltip may be cut off at the screen's edge instead of wrapped.
    if (tooltip_) {
        // Half the client width in pixels. A client width worth six inches at 144 DPI is 864
        // pixels, so tips wrap at 432.
        const int half = MulDiv(design::kWindow.clientWidth, dpi, design::kTwipsPerInch) / 2;
        SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, half);
    }
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
}

// Icons are loaded at the system's sizes for the given DPI, so they stay sharp when the window
// moves to another monitor. The new icons are set before the old ones are destroyed, so the window
// never holds a destroyed icon.
void TrezolinWindow::SetIcons(int dpi)
{
    // The icon's sizes drawn for this DPI, for the title bar and the task bar.
    const auto load = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(IDI_TREZOLIN), IMAGE_ICON,
                                             GetSystemMetricsForDpi(width, static_cast<UINT>(dpi)),
                                             GetSystemMetricsForDpi(height, static_cast<UINT>(dpi)), LR_DEFAULTCOLOR));
    };
    HICON big = load(SM_CXICON, SM_CYICON);
    HICON small = load(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    for (HICON old : {bigIcon_, smallIcon_})
        if (old)
            DestroyIcon(old);
    bigIcon_ = big;
    smallIcon_ = small;
}

// The client rectangle in pixels is grown by the caption and borders this style has at this DPI;
// FALSE because the window has no menu.
SIZE TrezolinWindow::WindowSize(int dpi) const
{
    const design::Window& w = design::kWindow;
    RECT r = ToDevicePixels({0, 0, w.clientWidth, w.clientHeight}, dpi);
    AdjustWindowRectExForDpi(&r, kWindowStyle, FALSE, kWindowExStyle, static_cast<UINT>(dpi));
    return {r.right - r.left, r.bottom - r.top};
}

bool TrezolinWindow::PreTranslate(const MSG& message)
{
    // Only plain Tab and Shift+Tab are taken. With Ctrl or Alt held, or for messages outside this
    // window and its controls, the message goes on to the dialog manager; a negative key state
    // means the key is down.
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0)
        return false;
    if (message.hwnd != hwnd_ && !IsChild(hwnd_, message.hwnd))
        return false;
    // The dialog manager's own message for moving the focus; the log box sends it too.
    SendMessageW(hwnd_, WM_NEXTDLGCTL, GetKeyState(VK_SHIFT) < 0 ? 1 : 0, 0);
    return true;
}

// If the focus is on no control in tab order, forwards goes to the first and backwards to the
// last. Otherwise it steps with wraparound, adding n - 1 instead of subtracting 1 so the sum never
// goes negative. With n = 5: forwards from 4 gives (4 + 1) % 5 = 0, and backwards from 0 gives (0
// + 4) % 5 = 4.
void TrezolinWindow::MoveFocus(bool backwards)
{
    if (tabOrder_.empty())
        return;
    const auto n = static_cast<std::ptrdiff_t>(tabOrder_.size());
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), GetFocus()) - tabOrder_.begin();
    std::ptrdiff_t next = 0;
    if (at == n)
        next = backwards ? n - 1 : 0;
    else
        next = (at + (backwards ? n - 1 : 1)) % n;
    FocusControl(tabOrder_[static_cast<std::size_t>(next)]);
}

void TrezolinWindow::FocusControl(HWND control)
{
    // As in a dialog: a text box reached with the keyboard has its text selected.
    if (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        SendMessageW(control, EM_SETSEL, 0, -1);
    SetFocus(control);
    // The keyboard is in use: show where the focus is.
    SendMessageW(hwnd_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

// Only direct children of this window whose control is described as a button count. Mouse moves
// over a button count too, so the motion between two clicks of a burst does not make the main loop
// catch up in between.
bool TrezolinWindow::IsPress(const MSG& message) const
{
    const design::Control* c = ControlOfId(GetDlgCtrlID(message.hwnd));
    if (!c || design::WidgetOf(c->role) != design::Widget::Button || GetParent(message.hwnd) != hwnd_)
        return false;
    switch (message.message) {
    case BM_CLICK:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE: return true;
    default: return false;
    }
}

// at() throws std::out_of_range for a row the window does not have.
void TrezolinWindow::SetText(std::size_t row, std::string_view text)
{
    SetWindowTextW(controls_.at(row), Wide(text).c_str());
}

void TrezolinWindow::SetEntries(std::size_t row, std::span<const std::string> entries)
{
    HWND list = controls_.at(row);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& e : entries)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e).c_str()));
}

// Deleting and then inserting at the same index replaces one entry's text without rebuilding the
// list.
void TrezolinWindow::SetEntry(std::size_t row, std::size_t entry, std::string_view text)
{
    HWND list = controls_.at(row);
    SendMessageW(list, LB_DELETESTRING, entry, 0);
    SendMessageW(list, LB_INSERTSTRING, entry, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

// LB_GETCURSEL gives LB_ERR (-1) when no entry is chosen.
int TrezolinWindow::ChosenRow() const
{
    return static_cast<int>(SendMessageW(ControlWith(design::Role::MethodList), LB_GETCURSEL, 0, 0));
}

void TrezolinWindow::Choose(int row)
{
    SendMessageW(ControlWith(design::Role::MethodList), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
}

void TrezolinWindow::ReplaceLog(std::string_view text, std::size_t)
{
    // The lesson's log ends its lines in CR LF, as the edit box does.
    SetWindowTextW(ControlWith(design::Role::Log), Wide(text).c_str());
}

void TrezolinWindow::AppendLog(std::string_view text)
{
    // Only the new part goes in, at the end, so a check costs the same
    // however long the log has grown. The pupil's selection stays where it
    // was, and the box shows the newest line.
    HWND log = ControlWith(design::Role::Log);
    // The pupil's selection is saved so it can be put back after the insertion.
    DWORD selectionStart = 0, selectionEnd = 0;
    SendMessageW(log, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), reinterpret_cast<LPARAM>(&selectionEnd));
    const int end = GetWindowTextLengthW(log);
    // An empty selection at the very end, so EM_REPLACESEL inserts there rather than replacing
    // anything; FALSE keeps the insertion out of the edit box's undo.
    SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Wide(text).c_str()));
    SendMessageW(log, EM_SETSEL, selectionStart, static_cast<LPARAM>(selectionEnd));
    SendMessageW(log, WM_VSCROLL, SB_BOTTOM, 0);
}

void TrezolinWindow::Say(std::string_view text)
{
    // Empty text is never announced.
    if (text.empty())
        return;
    const std::wstring said = Wide(text);
    // The record control exists only when notifications could not be loaded, so the fallback
    // applies only then.
    if (!Notify(notifications_, hwnd_, said) && saidRecord_)
        SetWindowTextW(saidRecord_, said.c_str());
}

namespace {

// The button's text for the message box about to open on this thread: Windows
// labels it in its own language, the program in the pupil's. A hook sees the
// box before it shows; only a pointer can reach it there.
thread_local const std::wstring* buttonText = nullptr;

// HCBT_ACTIVATE arrives just before a window on this thread is activated, with its handle in
// wParam. The pointer is cleared after the first such call, so later activations are not
// relabelled. Every call is passed on down the hook chain.
LRESULT CALLBACK LabelMessageButton(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && buttonText) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (HWND ok = GetDlgItem(box, IDOK))
            SetWindowTextW(ok, buttonText->c_str());
        buttonText = nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

// button lives on this stack frame for the whole of the modal MessageBoxW, so the hook's pointer
// stays valid while the box runs. If the hook cannot be set, the box keeps Windows' own label.
void TrezolinWindow::ShowMessage(const Notice& notice)
{
    const std::wstring button = Wide(notice.button);
    buttonText = &button;
    HHOOK hook = SetWindowsHookExW(WH_CBT, &LabelMessageButton, nullptr, GetCurrentThreadId());
    MessageBoxW(hwnd_, Wide(notice.text).c_str(), Wide(notice.title).c_str(), MB_OK | MB_ICONWARNING);
    if (hook)
        UnhookWindowsHookEx(hook);
    buttonText = nullptr;
}

HBRUSH TrezolinWindow::BrushOf(const design::Colour& colour)
{
    // System colours use the system's shared brushes, which are neither cached nor deleted.
    if (colour.system != design::SystemColour::None)
        return GetSysColorBrush(SystemColourIndex(colour.system));
    const COLORREF rgb = ColourRef(colour);
    // The cache is searched in order and grows by one brush per distinct colour; the destructor
    // frees them all.
    for (const auto& [known, brush] : brushes_)
        if (known == rgb)
            return brush;
    HBRUSH brush = CreateSolidBrush(rgb);
    brushes_.emplace_back(rgb, brush);
    return brush;
}

LRESULT TrezolinWindow::OnControlColour(HDC dc, HWND control)
{
    // Returning 0 for an unknown control makes OnControlMessage fall through to DefWindowProcW.
    const design::Control* c = ControlOfId(GetDlgCtrlID(control));
    if (!c)
        return 0;
    SetTextColor(dc, ColourRef(c->foreground));
    SetBkColor(dc, ColourRef(c->background));
    return reinterpret_cast<LRESULT>(BrushOf(c->background));
}

void TrezolinWindow::OnCommand(int code, HWND from)
{
    // A null sender, as from a menu or an accelerator, gives no control and is ignored, as are
    // notifications from controls whose role maps to no command.
    const design::Control* c = from ? ControlOfId(GetDlgCtrlID(from)) : nullptr;
    const std::optional<Command> command = c ? CommandOf(c->role) : std::nullopt;
    // A quick second click on an owner-drawn button comes as a double click.
    // The controls catch up once the queued presses are counted.
    if (command && (code == BN_CLICKED || code == BN_DOUBLECLICKED))
        presenter_.Count(*command);
}

void TrezolinWindow::OnActivate(bool inactive)
{
    // The focus goes back where it was before another window (a message box) took it.
    if (inactive) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus))
            lastFocus_ = focus;
    } else if (lastFocus_) {
        SetFocus(lastFocus_);
    }
}

// Layout goes first, because it sets dpi_, which the size is then computed from. The system's
// suggested position is kept, but the size comes from the description.
void TrezolinWindow::OnDpiChanged(int dpi, const RECT& suggested)
{
    Layout(dpi);
    const SIZE size = WindowSize(dpi_);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// What the controls ask of their parent: their paint and their colours.
std::optional<LRESULT> TrezolinWindow::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const design::Control* c = ControlOfId(static_cast<int>(item.CtlID));
        // Only owner-drawn buttons of described controls are painted here; anything else goes to
        // the default handling.
        if (item.CtlType != ODT_BUTTON || !c)
            return std::nullopt;
        DrawFaceButton(item, ColourRef(c->background), ColourRef(c->foreground));
        return TRUE;
    }
    if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX) {
        if (const LRESULT brush = OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return brush;
    }
    return std::nullopt;
}

LRESULT TrezolinWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: OnCommand(HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return 0;
    case WM_NEXTDLGCTL:
        // A nonzero LOWORD of lParam means wParam is the control to focus; otherwise wParam says
        // whether to move backwards.
        if (LOWORD(lParam))
            FocusControl(reinterpret_cast<HWND>(wParam));
        else
            MoveFocus(wParam != 0);
        return 0;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) == WA_INACTIVE); return 0;
    case WM_DPICHANGED: OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_SYSCOLORCHANGE:
        RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
        return 0;
    case WM_DESTROY:
        // PostQuitMessage(0) makes GetMessageW in the main loop return 0, and the loop returns
        // that message's wParam, 0, as the exit status.
        RemovePropW(hwnd_, kLanguageProperty);
        PostQuitMessage(0);
        return 0;
    // hwnd_ is cleared so the destructor does not destroy the window a second time.
    case WM_NCDESTROY: hwnd_ = nullptr; break;
    default:
        if (const std::optional<LRESULT> result = OnControlMessage(message, wParam, lParam))
            return *result;
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}

} // namespace trezolin::windows
