/*
 * Writes a frame's menus out as text and picks items by their text. The dump walks the bar and
 * descends into popups, sending the frame the init messages first so that its handlers can update
 * the items about to be printed. Because those handlers run in the middle of the walk, items are
 * looked up again or copied around each message. Choosing drives a MenuTracker through the same
 * open, highlight and choose steps as a user, and posts the command once the tracker is gone.
 */
#include "user/menu/menu_automation.h"

#include "user/automation/window_dump.h"
#include "user/draw/text_layout.h"
#include "user/menu/menu_layout.h"
#include "user/menu/menu_object.h"
#include "user/menu/menu_tracker.h"

namespace gdisuite::user {
namespace {

using automation::EscapeDumpText;

// Grayed hides disabled, so an item with both bits and a check mark gives " grayed checked". Each
// word brings its own leading space, so the result can be appended directly.
std::string StateWords(const MenuItem& item) {
    std::string words;
    if (item.state & MF_GRAYED) {
        words += " grayed";
    } else if (item.state & MF_DISABLED) {
        words += " disabled";
    }
    if (item.IsChecked()) {
        words += " checked";
    }
    return words;
}

void DumpItems(HWND frame, HMENU handle, int depth, std::string& out) {
    Menu* menu = PeekMenuObject(handle);
    // The depth limit ends the recursion when a menu contains itself, directly or through other
    // popups.
    if (!menu || depth > 16) {
        return;
    }
    std::string indent(static_cast<std::size_t>(2 * depth), ' ');
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& item = menu->items[i];
        if (item.IsSeparator()) {
            out += indent + "separator\n";
            continue;
        }
        if (item.popup) {
            // The low word carries the item's position, and the high word FALSE says this is not
            // the system menu. The message is sent rather than posted, so the handlers have
            // finished before the line is written.
            SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.popup), MAKELPARAM(i, FALSE));
            // The update handlers may have changed the item: read it again.
            const MenuItem& now = PeekMenuObject(handle)->items[i];
            out += indent + "item id=-1 text=\"" + EscapeDumpText(now.text) + "\"" + StateWords(now) + " popup\n";
            DumpItems(frame, now.popup, depth + 1, out);
            continue;
        }
        out += indent + "item id=" + std::to_string(item.id) + " text=\"" + EscapeDumpText(item.text) + "\"" +
               StateWords(item) + "\n";
    }
}

// Texts match as written, without the "&" marks, and without the "\t..." part.
bool TextMatches(const std::string& itemText, const std::string& wanted) {
    // An item "&Open\tCtrl+O" is found by "Open", "&Open", "Open\tCtrl+O" or its full text. Case
    // matters.
    std::string label = SplitLabel(itemText).label;
    for (const std::string& candidate : {itemText, label}) {
        if (candidate == wanted || StripPrefix(candidate).text == wanted) {
            return true;
        }
    }
    return false;
}

// Duplicates resolve to the first match, and separators are passed over. The result is -1 when
// nothing matches.
int FindItem(const Menu& menu, const std::string& text) {
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        if (!menu.items[i].IsSeparator() && TextMatches(menu.items[i].text, text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::string DumpMenuBar(HWND frame) {
    HMENU bar = GetMenu(frame);
    Menu* menu = PeekMenuObject(bar);
    if (!menu) {
        return {};
    }
    std::string out;
    // Goes out once, ahead of the loop, so that changes the frame makes to the bar itself show in
    // the dump.
    SendMessageA(frame, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const MenuItem& top = PeekMenuObject(bar)->items[i];
        if (!top.popup) {
            out += "item id=" + std::to_string(top.id) + " text=\"" + EscapeDumpText(top.text) + "\"" +
                   StateWords(top) + "\n";
            continue;
        }
        // The handle and text are copied because the handler of the next message may change the
        // bar's items and leave the reference dangling.
        HMENU popup = top.popup;
        std::string text = top.text;
        SendMessageA(frame, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(i, FALSE));
        out += "menu \"" + EscapeDumpText(text) + "\"\n";
        DumpItems(frame, popup, 1, out);
    }
    return out;
}

bool ChooseMenuItem(HWND frame, const std::string& popup, const std::string& item, std::string& error) {
    HMENU bar = GetMenu(frame);
    Menu* menu = PeekMenuObject(bar);
    if (!menu) {
        error = "the main window has no menu";
        return false;
    }
    int barIndex = FindItem(*menu, popup);
    if (barIndex < 0) {
        error = "no menu \"" + popup + "\" on the menu bar";
        return false;
    }
    // Checked before a tracker is built, so a menu the user already has open is not disturbed.
    if (MenuTracker::Active()) {
        error = "a menu is already open";
        return false;
    }
    UINT command = 0;
    {
        // The inner scope destroys the tracker before the command is posted, so the frame does not
        // handle WM_COMMAND with a menu still open.
        MenuTracker tracker(frame, bar);
        tracker.SelectBarItem(barIndex, true);
        // The item is searched for after the popup has opened, so the search sees the items as
        // they stand then.
        Menu* open = PeekMenuObject(tracker.innermostPopup());
        int itemIndex = open ? FindItem(*open, item) : -1;
        if (itemIndex < 0) {
            error = "no item \"" + item + "\" in the menu \"" + popup + "\"";
        } else {
            const MenuItem& chosen = open->items[static_cast<std::size_t>(itemIndex)];
            tracker.SetPopupHot(itemIndex);
            if (chosen.popup) {
                error = "the item \"" + item + "\" opens a submenu";
            } else if (chosen.IsDisabled()) {
                error = "the item \"" + item + "\" is " + ((chosen.state & MF_GRAYED) ? "grayed" : "disabled");
            } else if (tracker.Choose(itemIndex)) {
                command = tracker.chosen();
            }
        }
        tracker.End();
    }
    // Zero means nothing was chosen: the missing, submenu and disabled cases all leave it at 0,
    // and no message is posted.
    if (command == 0) {
        return false;
    }
    // Posted, not sent: true means the command is queued, not that the frame has handled it.
    PostMessageA(frame, WM_COMMAND, command, 0);
    return true;
}

}  // namespace gdisuite::user
