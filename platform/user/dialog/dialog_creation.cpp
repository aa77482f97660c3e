/*
 * Turns a dialog template into a live window. The template bytes, from a resource or directly from
 * the caller, are parsed, the font is made and measured, and the frame is placed using those
 * units. The window is then created hidden, its state recorded, and its controls added in template
 * order before WM_INITDIALOG is sent. Each step relies on the ones before it, and the window may
 * disappear during initialization, so its handle is checked again afterwards.
 */
#include "user/dialog/dialog_creation.h"

#include <algorithm>
#include <string>

#include "user/dialog/dialog_focus.h"
#include "user/dialog/dialog_state.h"
#include "user/dialog/dialog_template.h"
#include "user/dialog/dialog_units.h"

namespace gdisuite::user {
namespace {

constexpr std::size_t kMaxTemplateBytes = 1 << 20;
constexpr char kDialogClass[] = "#32770";

// A name is used as it stands and an ordinal is looked up among the predefined classes. An unknown
// ordinal gives an empty string, not the fallback, which serves only when the template names no
// class.
std::string ClassNameOf(const NameOrOrdinal& name, const char* fallback) {
    if (const auto* text = std::get_if<std::string>(&name)) {
        return *text;
    }
    if (const auto* atom = std::get_if<WORD>(&name)) {
        const char* predefined = PredefinedClassName(*atom);
        return predefined ? predefined : "";
    }
    return fallback;
}

// The DS_SETFONT font, made for this dialog; nullptr means the system font.
HFONT FontOf(const DialogTemplate& dialog) {
    if (!dialog.font) {
        return nullptr;
    }
    const DialogFont& font = *dialog.font;
    return CreateDialogFont(font.pointSize, font.weight, font.italic, font.charset, font.face.c_str());
}

// A modal dialog at exactly (0, 0) counts as having no position and is centred. A modeless one is
// centred only with DS_CENTER.
bool CentresOnOwner(const DialogTemplate& dialog, bool modal) {
    return (dialog.style & DS_CENTER) || (modal && dialog.x == 0 && dialog.y == 0);
}

// The window rect of the dialog in screen coordinates (or the parent's client
// coordinates for a child dialog).
RECT PlaceDialog(const DialogTemplate& dialog, DialogBaseUnits units, HWND owner, bool modal, bool hasMenu) {
    RECT client = DialogUnitsToPixels({0, 0, dialog.cx, dialog.cy}, units);
    RECT frame = client;
    AdjustWindowRectEx(&frame, dialog.style, hasMenu, dialog.exStyle);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    RECT origin = DialogUnitsToPixels({dialog.x, dialog.y, 0, 0}, units);
    // The template position is that of the client area, so the frame's negative offsets are added.
    // With the origin at (100, 100) and a frame reaching 3 left and 22 up, the window starts at
    // (97, 78).
    POINT position{origin.left + frame.left, origin.top + frame.top};

    // A child dialog is placed relative to its parent, so neither the centring nor the screen
    // limits below apply.
    if (dialog.style & WS_CHILD) {
        return {position.x, position.y, position.x + width, position.y + height};
    }
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (CentresOnOwner(dialog, modal)) {
        RECT area{0, 0, screenWidth, screenHeight};
        if (owner) {
            GetWindowRect(owner, &area);
        }
        // An owner spanning 100 to 500 and a dialog 200 wide give 100 + (400 - 200) / 2 = 200 as
        // the left edge.
        position = {area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
    } else if (owner && !(dialog.style & DS_ABSALIGN)) {
        // Without DS_ABSALIGN the template position counts from the owner's client area, so its
        // screen origin is added.
        POINT ownerOrigin{0, 0};
        ClientToScreen(owner, &ownerOrigin);
        position.x += ownerOrigin.x;
        position.y += ownerOrigin.y;
    }
    // Keep the whole dialog on the screen.
    position.x = std::max(0, std::min(position.x, screenWidth - width));
    // The outer max decides when the dialog is taller than the screen: 768 - 900 is -132, which
    // becomes 0, keeping the caption in reach.
    position.y = std::max(0, std::min(position.y, screenHeight - height));
    return {position.x, position.y, position.x + width, position.y + height};
}

// Changes the caller's style as well as returning the extended one, so it has to run before the
// control is created. The plain border is exchanged for the sunken edge, which avoids drawing
// both.
DWORD ControlExStyle(const std::string& className, const DialogItemTemplate& item, DWORD& style) {
    DWORD exStyle = item.exStyle;
    // Dialogs show bordered edits and list boxes with the sunken 3D edge.
    bool sunken = lstrcmpiA(className.c_str(), "Edit") == 0 || lstrcmpiA(className.c_str(), "ListBox") == 0;
    if (sunken && (style & WS_BORDER)) {
        style &= ~static_cast<DWORD>(WS_BORDER);
        exStyle |= WS_EX_CLIENTEDGE;
    }
    return exStyle;
}

// Returns nullptr when the class is unknown or the window cannot be created, and the caller then
// gives up the whole dialog. A missing icon, by contrast, is ignored.
HWND CreateControl(HWND dialog, DialogState& state, const DialogItemTemplate& item) {
    std::string className = ClassNameOf(item.windowClass, "");
    if (className.empty()) {
        return nullptr;
    }
    const auto* title = std::get_if<std::string>(&item.title);
    DWORD style = item.style | WS_CHILD;
    DWORD exStyle = ControlExStyle(className, item, style);
    RECT rect = DialogUnitsToPixels({item.x, item.y, item.x + item.cx, item.y + item.cy}, state.units);
    void* creation = item.creationData.empty() ? nullptr : const_cast<std::byte*>(item.creationData.data());
    // For a child window the menu parameter carries the control id, by which GetDlgItem later
    // finds it.
    HWND control = CreateWindowExA(exStyle, className.c_str(), title ? title->c_str() : "", style, rect.left, rect.top,
                                   rect.right - rect.left, rect.bottom - rect.top, dialog,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), state.instance, creation);
    if (!control) {
        return nullptr;
    }
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
    if (const auto* ordinal = std::get_if<WORD>(&item.title)) {
        // An ordinal title names a resource: the icon of an SS_ICON static.
        if (HICON icon = LoadIconA(state.instance, MAKEINTRESOURCEA(*ordinal))) {
            SendMessageA(control, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
        }
    }
    bool isButton = lstrcmpiA(className.c_str(), "Button") == 0;
    // The first default push button in the template sets the default id; later ones do not replace
    // it.
    if (isButton && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !state.hasDefaultId) {
        state.defaultId = item.id;
        state.hasDefaultId = true;
    }
    return control;
}

// A menu that is absent or fails to load gives nullptr, and the dialog is then created and
// measured without one.
HMENU MenuOf(HINSTANCE instance, const NameOrOrdinal& menu) {
    if (const auto* name = std::get_if<std::string>(&menu)) {
        return LoadMenuA(instance, name->c_str());
    }
    if (const auto* ordinal = std::get_if<WORD>(&menu)) {
        return LoadMenuA(instance, MAKEINTRESOURCEA(*ordinal));
    }
    return nullptr;
}

bool CreateControls(HWND dialog, DialogState& state, const DialogTemplate& dialogTemplate) {
    for (const DialogItemTemplate& item : dialogTemplate.items) {
        if (!CreateControl(dialog, state, item)) {
            return false;
        }
    }
    return true;
}

void InitializeDialog(HWND dialog, LPARAM param) {
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    // The procedure is offered the first tab stop as wParam. A nonzero answer accepts it; 0 means
    // the procedure has dealt with the focus itself. The dialog may be gone after this call.
    LRESULT setFocus = SendMessageA(dialog, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
    if (!IsWindow(dialog)) {
        return;
    }
    if (setFocus && first) {
        SetDialogFocus(dialog, first);
    }
}

}  // namespace

// Any failure gives an empty span. The bytes belong to the loaded module, so they are not freed
// and stay valid only while it is loaded.
std::span<const std::byte> DialogResource(HINSTANCE instance, LPCSTR name) {
    HRSRC resource = FindResourceA(instance, name, RT_DIALOG);
    if (!resource) {
        return {};
    }
    HGLOBAL data = LoadResource(instance, resource);
    const void* bytes = data ? LockResource(data) : nullptr;
    if (!bytes) {
        return {};
    }
    return {static_cast<const std::byte*>(bytes), SizeofResource(instance, resource)};
}

std::span<const std::byte> UnsizedTemplate(const void* templ) {
    if (!templ) {
        return {};
    }
    return {static_cast<const std::byte*>(templ), kMaxTemplateBytes};
}

HWND CreateDialogFromTemplate(HINSTANCE instance, std::span<const std::byte> bytes, HWND owner, DLGPROC proc,
                              LPARAM param, bool modal, bool wide) {
    std::optional<DialogTemplate> parsed = ParseDialogTemplate(bytes);
    if (!parsed) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const DialogTemplate& dialogTemplate = *parsed;
    bool isChild = (dialogTemplate.style & WS_CHILD) != 0;
    // Only a top-level window can own another, so an owner that is itself a control is replaced by
    // its root. A child dialog keeps the given window as its direct parent.
    HWND ownerWindow = owner && !isChild ? GetAncestor(owner, GA_ROOT) : owner;

    // The order matters: the base units are measured from the font, and the window rect needs both
    // the units and whether there is a menu.
    HFONT font = FontOf(dialogTemplate);
    DialogBaseUnits units = MeasureBaseUnits(font);
    HMENU menu = isChild ? nullptr : MenuOf(instance, dialogTemplate.menu);
    RECT rect = PlaceDialog(dialogTemplate, units, ownerWindow, modal, menu != nullptr);
    std::string className = ClassNameOf(dialogTemplate.windowClass, kDialogClass);

    // WS_VISIBLE is held back so that the dialog does not appear before its controls exist and
    // WM_INITDIALOG has run.
    HWND dialog = CreateWindowExA(dialogTemplate.exStyle, className.c_str(), dialogTemplate.title.c_str(),
                                  dialogTemplate.style & ~static_cast<DWORD>(WS_VISIBLE), rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, ownerWindow, menu, instance, nullptr);
    if (!dialog) {
        // No dialog state holds the font yet, so it must be deleted here.
        if (font) {
            DeleteObject(font);
        }
        return nullptr;
    }
    // Messages sent during the creation above found no state, so the dialog procedure did not see
    // them. It takes part once proc is set here.
    DialogState& state = AddDialog(dialog);
    state.proc = proc;
    state.wide = wide;
    // Only a window still using DefDlgProcA is switched; a template class with its own procedure
    // keeps it.
    if (wide && GetWindowLongPtrA(dialog, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&DefDlgProcA)) {
        // The dialog class's own procedure, in the W form: IsWindowUnicode holds.
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DefDlgProcW));
    }
    state.instance = instance;
    state.font = font;
    state.ownedFont = font;
    state.units = units;
    state.modal = modal;
    SetWindowLongPtrA(dialog, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (font) {
        SendMessageA(dialog, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (!CreateControls(dialog, state, dialogTemplate)) {
        // The error is set after the window is destroyed, as the destruction could otherwise
        // overwrite it.
        DestroyWindow(dialog);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    InitializeDialog(dialog, param);
    // A procedure may end its dialog during WM_INITDIALOG; the caller then gets nullptr instead of
    // a dead handle.
    if (!IsWindow(dialog)) {
        return nullptr;
    }
    // A modal dialog is returned still hidden, even with WS_VISIBLE in its template, so showing it
    // is left to the caller.
    if ((dialogTemplate.style & WS_VISIBLE) && !modal) {
        ShowWindow(dialog, SW_SHOWNORMAL);
        UpdateWindow(dialog);
    }
    return dialog;
}

HWND CreateDialogNamed(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM param, bool wide) {
    auto bytes = DialogResource(instance, name);
    if (bytes.empty()) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return CreateDialogFromTemplate(instance, bytes, owner, proc, param, false, wide);
}

}  // namespace gdisuite::user

HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATE templ, HWND owner, DLGPROC proc,
                                       LPARAM param) {
    return gdisuite::user::CreateDialogFromTemplate(instance, gdisuite::user::UnsizedTemplate(templ), owner, proc,
                                                    param, false, false);
}

HWND WINAPI CreateDialogParamA(HINSTANCE instance, LPCSTR templ, HWND owner, DLGPROC proc, LPARAM param) {
    return gdisuite::user::CreateDialogNamed(instance, templ, owner, proc, param, false);
}
