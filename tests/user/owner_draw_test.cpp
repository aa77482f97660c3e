// Owner drawing: what the parent of an owner-drawn button, static, list box or
// combo box hears (WM_MEASUREITEM, WM_DRAWITEM, WM_DELETEITEM), in which order
// and with which fields.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "window_test_support.h"

namespace gdisuite::user {
namespace {

// A copy of the DRAWITEMSTRUCT fields that a test can predict, since the structure itself belongs
// to the sender of the message. The device context is left out and checked in the handler instead.
struct Drawn {
    UINT type;
    UINT ctlId;
    UINT itemId;
    UINT action;
    UINT state;
    HWND item;
    RECT rect;
    ULONG_PTR data;
    bool operator==(const Drawn& o) const {
        return type == o.type && ctlId == o.ctlId && itemId == o.itemId && action == o.action && state == o.state &&
               item == o.item && EqualRect(&rect, &o.rect) && data == o.data;
    }
};

// Lets GoogleTest print readable values when two vectors of Drawn differ. The window handle is not
// part of the text, so a mismatch in it alone shows two equal lines.
std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    return out << "{type " << d.type << " ctl " << d.ctlId << " item " << d.itemId << " action " << d.action
               << " state " << d.state << " rect " << d.rect.left << ',' << d.rect.top << ',' << d.rect.right << ','
               << d.rect.bottom << " data " << d.data << '}';
}

// The top-level window plays the parent. Its message handler answers the owner-draw messages and
// records them in arrival order, and the tests compare those records after each action.
class OwnerDrawTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        m_parent = CreateTopLevel(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300);
        testing::MessageHandler() = [this](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
            // Messages to other windows are passed over, so whatever is recorded was really sent
            // to the parent.
            if (hwnd != m_parent) {
                return false;
            }
            if (msg == WM_DRAWITEM) {
                const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
                // Menu items pass through here as well, so wParam and CtlID must agree for them
                // too.
                EXPECT_EQ(wParam, d->CtlID);
                EXPECT_NE(d->hDC, nullptr);
                m_drawn.push_back({d->CtlType, d->CtlID, d->itemID, d->itemAction, d->itemState, d->hwndItem, d->rcItem,
                                   d->itemData});
                result = TRUE;
                return true;
            }
            if (msg == WM_MEASUREITEM) {
                auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
                // Copied before the answer is written, so the record shows what the control asked
                // with, not what it was told.
                m_measured.push_back(*m);
                // With m_variable set, item n gets 20 + n pixels: 20, 21, 22. Otherwise every item
                // gets the same height.
                m->itemHeight = m_itemHeight + (m_variable ? m->itemID : 0);
                // The width matters for menus, where the menu test expects rows at least this
                // wide.
                if (m->CtlType == ODT_MENU) {
                    m->itemWidth = 100;
                }
                result = TRUE;
                return true;
            }
            if (msg == WM_DELETEITEM) {
                m_deleted.push_back(*reinterpret_cast<const DELETEITEMSTRUCT*>(lParam));
                result = TRUE;
                return true;
            }
            if (msg == WM_COMMAND) {
                // Keeps the notification code from the high word, then falls through to false so
                // that the command is not taken as handled.
                m_commands.push_back(HIWORD(wParam));
            }
            return false;
        };
    }

    // The rectangle holds edges in the parent's client area, not a size: {10, 10, 90, 40} makes a
    // control of 80 by 30. The closing Drain lets the first paint happen, so its records are
    // already there when this returns.
    HWND Child(const char* cls, const char* text, DWORD style, int id, RECT r) {
        HWND hwnd = CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, m_parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                    nullptr, nullptr);
        Drain();
        return hwnd;
    }

    // The point is in the control's own client coordinates and may lie outside it, as in a drag.
    // It is converted because the event goes to the top-level window.
    void MouseAt(HWND control, display::Event::Kind kind, POINT client) {
        Mouse(m_parent, kind, OnSurface(control, client));
        Drain();
    }

    HWND m_parent = nullptr;
    std::vector<Drawn> m_drawn;
    std::vector<MEASUREITEMSTRUCT> m_measured;
    std::vector<DELETEITEMSTRUCT> m_deleted;
    std::vector<WORD> m_commands;
    UINT m_itemHeight = 20;
    bool m_variable = false;
};

TEST_F(OwnerDrawTest, ButtonIsDrawnWholeThenOnEachChangeOfSelectionAndFocus) {
    HWND button = Child("BUTTON", "Go", BS_OWNERDRAW, 42, RECT{10, 10, 90, 40});
    // Exactly DLGC_BUTTON, without the default or non-default push button bits that an ordinary
    // push button adds.
    ASSERT_EQ(SendMessageA(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
    const RECT rect{0, 0, 80, 30};
    // Builds the expected notice. A button has no items, so item number and data stay 0, and the
    // rectangle is the whole client area.
    auto at = [&](UINT action, UINT state) { return Drawn{ODT_BUTTON, 42, 0, action, state, button, rect, 0}; };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<Drawn> expected;
    };
    EXPECT_EQ(m_drawn, std::vector<Drawn>{at(ODA_DRAWENTIRE, 0)});
    // The steps build on each other: each starts from the state the one before left, so they
    // cannot be reordered or dropped singly.
    const Step steps[] = {
        {"pressed",
         [&] {
             // The press first brings the focus and then the selected look, hence two notices, the
             // second with both states.
             MouseAt(button, display::Event::Kind::MouseDown, POINT{5, 5});
         },
         {at(ODA_FOCUS, ODS_FOCUS), at(ODA_SELECT, ODS_SELECTED | ODS_FOCUS)}},
        {"dragged out",
         [&] {
             // The point is beyond the 80 pixels of the button, yet the button must still hear the
             // move. It loses the selected look and keeps the focus.
             MouseAt(button, display::Event::Kind::MouseMove, POINT{200, 5});
         },
         {at(ODA_SELECT, ODS_FOCUS)}},
        {"dragged back",
         [&] {
             MouseAt(button, display::Event::Kind::MouseMove, POINT{6, 6});
         },
         {at(ODA_SELECT, ODS_SELECTED | ODS_FOCUS)}},
        {"released",
         [&] {
             MouseAt(button, display::Event::Kind::MouseUp, POINT{6, 6});
         },
         {at(ODA_SELECT, ODS_FOCUS)}},
        {"pushed by BM_SETSTATE",
         [&] { SendMessageA(button, BM_SETSTATE, TRUE, 0); },
         {at(ODA_SELECT, ODS_SELECTED | ODS_FOCUS)}},
        {"released by BM_SETSTATE", [&] { SendMessageA(button, BM_SETSTATE, FALSE, 0); }, {at(ODA_SELECT, ODS_FOCUS)}},
        {"focus lost",
         [&] {
             SetFocus(m_parent);
             Drain();
         },
         {at(ODA_FOCUS, 0)}},
        {"disabled",
         [&] {
             // A change of the enabled state asks for a whole draw, not for a select or focus
             // action.
             EnableWindow(button, FALSE);
             Drain();
         },
         {at(ODA_DRAWENTIRE, ODS_DISABLED)}},
        {"repainted",
         [&] {
             InvalidateRect(button, nullptr, TRUE);
             Drain();
         },
         {at(ODA_DRAWENTIRE, ODS_DISABLED)}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Drops the records of the step before, so each comparison covers one action.
        m_drawn.clear();
        step.act();
        EXPECT_EQ(m_drawn, step.expected);
    }
    // The commands are not cleared between steps: the mouse release is the one click, and
    // BM_SETSTATE changes the look without sending any.
    EXPECT_EQ(m_commands, std::vector<WORD>{BN_CLICKED});
}

TEST_F(OwnerDrawTest, ButtonPressedWithSpaceAndClickedByMessage) {
    HWND button = Child("BUTTON", "Go", BS_OWNERDRAW, 7, RECT{10, 10, 90, 40});
    SetFocus(button);
    Drain();
    // Removes the first paint and the focus notice, which leaves the key press alone in the
    // record.
    m_drawn.clear();
    Press(m_parent, VK_SPACE);
    Drain();
    // Going down draws the button selected, coming up draws it released. The assertion stops the
    // test before the indexing below if either is absent.
    ASSERT_EQ(m_drawn.size(), 2u);
    EXPECT_EQ(m_drawn[0].state, UINT{ODS_SELECTED | ODS_FOCUS});
    EXPECT_EQ(m_drawn[1].state, UINT{ODS_FOCUS});
    SendMessageA(button, BM_CLICK, 0, 0);
    // One click comes from the space bar and one from BM_CLICK.
    EXPECT_EQ(m_commands, (std::vector<WORD>{BN_CLICKED, BN_CLICKED}));
}

TEST_F(OwnerDrawTest, StaticIsDrawnWholeWithItsRectAndDisabledState) {
    HWND label = Child("Static", "x", SS_OWNERDRAW, 9, RECT{5, 50, 105, 70});
    const RECT rect{0, 0, 100, 20};
    EXPECT_EQ(m_drawn, (std::vector<Drawn>{{ODT_STATIC, 9, 0, ODA_DRAWENTIRE, 0, label, rect, 0}}));
    m_drawn.clear();
    EnableWindow(label, FALSE);
    // Invalidated before the one Drain, so disabling and repainting end in a single whole draw.
    InvalidateRect(label, nullptr, TRUE);
    Drain();
    EXPECT_EQ(m_drawn, (std::vector<Drawn>{{ODT_STATIC, 9, 0, ODA_DRAWENTIRE, ODS_DISABLED, label, rect, 0}}));
}

TEST_F(OwnerDrawTest, FixedListBoxIsMeasuredOnceAndDrawnPerRowSelectionAndFocus) {
    HWND list = Child("ListBox", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY, 5, RECT{10, 100, 110, 200});
    // A fixed-height list asks for its height once while it is created, before it has any items,
    // and the three additions below do not make it ask again.
    ASSERT_EQ(m_measured.size(), 1u);
    EXPECT_EQ(m_measured[0].CtlType, UINT{ODT_LISTBOX});
    EXPECT_EQ(m_measured[0].CtlID, 5u);
    EXPECT_EQ(m_measured[0].itemID, 0u);
    // Without LBS_HASSTRINGS the list keeps the parameter itself as the item's data instead of
    // reading a string through it.
    for (LPARAM data : {101, 102, 103}) {
        SendMessageA(list, LB_ADDSTRING, 0, data);
    }
    EXPECT_EQ(m_measured.size(), 1u);
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0), 20);
    ULONG_PTR data = 0;
    // For the same reason LB_GETTEXT writes the data value into the buffer and returns its size in
    // bytes.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(&data)), LRESULT{sizeof data});
    EXPECT_EQ(data, 102u);
    // The search compares data values here; -1 starts it at the top, and 103 is found at index 2.
    EXPECT_EQ(SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), 103), 2);
    RECT client{};
    GetClientRect(list, &client);
    // Row 1, for example, spans 20 to 40 and carries 102. The right edge is read from the client
    // area, so a border does not upset the comparison.
    auto row = [&](int index, UINT action, UINT state) {
        return Drawn{ODT_LISTBOX,
                     5,
                     static_cast<UINT>(index),
                     action,
                     state,
                     list,
                     RECT{0, 20 * index, client.right, 20 * index + 20},
                     static_cast<ULONG_PTR>(101 + index)};
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        std::vector<Drawn> expected;
    };
    // These steps also build on each other. The rows were added without a Drain, so the first step
    // paints all three at once.
    const Step steps[] = {
        {"painted",
         [&] { Drain(); },
         {row(0, ODA_DRAWENTIRE, 0), row(1, ODA_DRAWENTIRE, 0), row(2, ODA_DRAWENTIRE, 0)}},
        {"clicked on the second row",
         [&] {
             // Height 25 lies in row 1, which spans 20 to 40. The arriving focus first marks row
             // 0, then the click takes the mark away and selects row 1, hence three notices.
             MouseAt(list, display::Event::Kind::MouseDown, POINT{5, 25});
         },
         {row(0, ODA_FOCUS, ODS_FOCUS), row(0, ODA_SELECT, 0), row(1, ODA_SELECT, ODS_SELECTED | ODS_FOCUS)}},
        {"released",
         [&] {
             MouseAt(list, display::Event::Kind::MouseUp, POINT{5, 25});
         },
         {}},
        {"down key",
         [&] {
             Press(m_parent, VK_DOWN);
             Drain();
         },
         {row(1, ODA_SELECT, 0), row(2, ODA_SELECT, ODS_SELECTED | ODS_FOCUS)}},
        {"focus lost",
         [&] {
             // The selection outlives the focus: the row is told of a focus change and stays
             // selected.
             SetFocus(m_parent);
             Drain();
         },
         {row(2, ODA_FOCUS, ODS_SELECTED)}},
    };
    m_drawn.clear();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(m_drawn, step.expected);
        m_drawn.clear();
    }
    // Deleting a row reports its old index and data at once. Destroying the list then reports the
    // two rows left, from the top, which brings the total to three.
    SendMessageA(list, LB_DELETESTRING, 0, 0);
    ASSERT_EQ(m_deleted.size(), 1u);
    EXPECT_EQ(m_deleted[0].CtlType, UINT{ODT_LISTBOX});
    EXPECT_EQ(m_deleted[0].itemID, 0u);
    EXPECT_EQ(m_deleted[0].itemData, 101u);
    EXPECT_EQ(m_deleted[0].hwndItem, list);
    DestroyWindow(list);
    ASSERT_EQ(m_deleted.size(), 3u);
    EXPECT_EQ(m_deleted[1].itemData, 102u);
    EXPECT_EQ(m_deleted[2].itemData, 103u);
}

TEST_F(OwnerDrawTest, VariableListBoxMeasuresEachItemAndStacksTheRows) {
    // Must be set before items are added, because the height is asked for at each addition and not
    // at creation.
    m_variable = true;  // row n is 20 + n pixels high
    HWND list = Child("ListBox", "", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY, 6, RECT{10, 100, 110, 200});
    EXPECT_TRUE(m_measured.empty());
    for (const char* text : {"a", "b", "c"}) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    }
    ASSERT_EQ(m_measured.size(), 3u);
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(m_measured[i].CtlType, UINT{ODT_LISTBOX});
        EXPECT_EQ(m_measured[i].itemID, i);
        EXPECT_EQ(m_measured[i].itemData, 0u);
    }
    char text[8] = {};
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 1);
    EXPECT_STREQ(text, "c");
    EXPECT_EQ(SendMessageA(list, LB_GETITEMHEIGHT, 1, 0), 21);
    RECT third{};
    SendMessageA(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&third));
    // The rows above are 20 and 21 high, so this one starts at 41; its own 22 pixels end it at 63.
    EXPECT_EQ(third.top, 41);
    EXPECT_EQ(third.bottom, 63);
    m_drawn.clear();
    Drain();
    ASSERT_EQ(m_drawn.size(), 3u);
    EXPECT_EQ(m_drawn[1].rect.top, 20);
    EXPECT_EQ(m_drawn[1].rect.bottom, 41);
    // Height 45 falls between 41 and 63, the third row.
    MouseAt(list, display::Event::Kind::MouseDown, POINT{5, 45});
    MouseAt(list, display::Event::Kind::MouseUp, POINT{5, 45});
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 2);
}

// The combo box asks and draws under its own type, identifier and handle even for rows of its
// drop-down list, so the parent does not see the inner list as a sender.
TEST_F(OwnerDrawTest, ComboBoxSpeaksForItsListAndDrawsItsField) {
    HWND combo = Child("ComboBox", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 8, RECT{150, 10, 270, 150});
    ASSERT_EQ(m_measured.size(), 2u);
    EXPECT_EQ(m_measured[0].itemID, static_cast<UINT>(-1));  // the selection field
    EXPECT_EQ(m_measured[1].itemID, 0u);                     // the list's rows
    for (const MEASUREITEMSTRUCT& m : m_measured) {
        EXPECT_EQ(m.CtlType, UINT{ODT_COMBOBOX});
        EXPECT_EQ(m.CtlID, 8u);
    }
    RECT window{};
    GetWindowRect(combo, &window);
    // The measured 20 pixels plus 8 around the field. The 140 pixels passed at creation do not
    // show in the closed window.
    EXPECT_EQ(window.bottom - window.top, 20 + 8);
    SendMessageA(combo, CB_ADDSTRING, 0, 201);
    SendMessageA(combo, CB_ADDSTRING, 0, 202);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 1, 0), 202);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    // Drops the draw made while the combo box was still empty, so the one left is the field with
    // the chosen item.
    m_drawn.clear();
    Drain();
    ASSERT_EQ(m_drawn.size(), 1u);
    EXPECT_EQ(m_drawn[0].type, UINT{ODT_COMBOBOX});
    EXPECT_EQ(m_drawn[0].item, combo);
    EXPECT_EQ(m_drawn[0].itemId, 1u);
    EXPECT_EQ(m_drawn[0].state, UINT{ODS_COMBOBOXEDIT});
    EXPECT_EQ(m_drawn[0].data, 202u);
    m_drawn.clear();
    SendMessageA(combo, CB_SHOWDROPDOWN, TRUE, 0);
    Drain();
    std::vector<Drawn> rows;
    for (const Drawn& d : m_drawn) {
        EXPECT_EQ(d.type, UINT{ODT_COMBOBOX});
        EXPECT_EQ(d.item, combo);
        EXPECT_EQ(d.ctlId, 8u);
        // Opening the list may redraw the field too; those draws are checked for sender but kept
        // out of the row count.
        if (!(d.state & ODS_COMBOBOXEDIT)) {
            rows.push_back(d);
        }
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].data, 201u);
    // Masked, because other state bits may be set on a row and do not matter here.
    EXPECT_EQ(rows[0].state & ODS_SELECTED, 0u);
    EXPECT_EQ(rows[1].data, 202u);
    EXPECT_EQ(rows[1].state & ODS_SELECTED, UINT{ODS_SELECTED});
    EXPECT_EQ(rows[1].rect.top - rows[0].rect.top, 20);
    // Destroyed while its list is still open; both items must still be reported, in the combo
    // box's name.
    DestroyWindow(combo);
    ASSERT_EQ(m_deleted.size(), 2u);
    EXPECT_EQ(m_deleted[0].CtlType, UINT{ODT_COMBOBOX});
    EXPECT_EQ(m_deleted[0].hwndItem, combo);
    EXPECT_EQ(m_deleted[1].itemData, 202u);
}

TEST_F(OwnerDrawTest, MenuItemsAreMeasuredAndDrawnByTheWindowThatTracksThem) {
    HMENU popup = CreatePopupMenu();
    // With MF_OWNERDRAW the last argument is the item's data, not a string. The third item is
    // plain text, so it must not be measured.
    AppendMenuA(popup, MF_OWNERDRAW | MF_CHECKED, 11, reinterpret_cast<LPCSTR>(0x51));
    AppendMenuA(popup, MF_OWNERDRAW | MF_GRAYED, 12, reinterpret_cast<LPCSTR>(0x52));
    AppendMenuA(popup, MF_STRING, 13, "Plain");
    EXPECT_EQ(GetMenuState(popup, 11, MF_BYCOMMAND) & (MF_OWNERDRAW | MF_CHECKED), UINT{MF_OWNERDRAW | MF_CHECKED});
    std::vector<unsigned> keys{VK_DOWN, VK_RETURN};
    SetIdleHandler([&] {
        // Tracking runs its own loop, so the keys are fed in one per idle. If the menu is still
        // open when they run out, WM_CANCELMODE ends it and the call can return.
        if (keys.empty()) {
            PostMessageA(m_parent, WM_CANCELMODE, 0, 0);
            return;
        }
        display::Event e;
        e.window = NativeWindowOf(m_parent);
        e.kind = display::Event::Kind::KeyDown;
        e.vk = keys.front();
        keys.erase(keys.begin());
        m_driver->inject(e);
    });
    POINT at{20, 20};
    ClientToScreen(m_parent, &at);
    // TPM_RETURNCMD makes the call return the chosen identifier, here 11, because the first Down
    // lands on the first item.
    BOOL chosen = TrackPopupMenu(popup, TPM_RETURNCMD, at.x, at.y, 0, m_parent, nullptr);
    SetIdleHandler(nullptr);
    EXPECT_EQ(chosen, 11);
    ASSERT_EQ(m_measured.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(m_measured[i].CtlType, UINT{ODT_MENU});
        EXPECT_EQ(m_measured[i].itemID, 11u + i);
        EXPECT_EQ(m_measured[i].itemData, 0x51u + i);
    }
    // Gathers the states one item was drawn with, in order. Every call also checks all recorded
    // draws: the menu handle stands in the window field, and the size follows the handler's
    // answer.
    auto states = [&](UINT id) {
        std::vector<UINT> seen;
        for (const Drawn& d : m_drawn) {
            EXPECT_EQ(d.type, UINT{ODT_MENU});
            EXPECT_EQ(d.item, reinterpret_cast<HWND>(popup));
            EXPECT_EQ(d.rect.bottom - d.rect.top, 20);
            EXPECT_GE(d.rect.right - d.rect.left, 100);
            if (d.itemId == id) {
                seen.push_back(d.state);
            }
        }
        return seen;
    };
    std::vector<UINT> first = states(11);
    // At least two, since extra redraws are allowed: the first is drawn before the Down key, the
    // last with the item selected.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first.front(), UINT{ODS_CHECKED});
    EXPECT_EQ(first.back(), UINT{ODS_SELECTED | ODS_CHECKED});
    std::vector<UINT> second = states(12);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(second.front(), UINT{ODS_GRAYED});
    // The menu is not attached to any window, so the test has to destroy it itself.
    DestroyMenu(popup);
}

}  // namespace
}  // namespace gdisuite::user
