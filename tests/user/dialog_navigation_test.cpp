// Keyboard order over the controls of a dialog, in template order.
#include <gtest/gtest.h>

#include <vector>

#include "user/dialog/dialog_navigation.h"
#include "user/dialog/mnemonic.h"

namespace gdisuite::user {
namespace {

constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// Labels carry WS_GROUP but no WS_TABSTOP, so Tab is expected to pass over them.
constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE | WS_GROUP;

// The graph line dialog: edits 1000..1003, OK, Cancel, then six labels.
std::vector<NavigationItem> GraphLineControls() {
    // The four edits take indexes 0..3, OK is 4, Cancel is 5 and the labels are 6..11; the
    // expected numbers in the tests rely on this order.
    std::vector<NavigationItem> items(4, NavigationItem{kEdit});
    items.push_back({kButton | BS_DEFPUSHBUTTON});
    items.push_back({kButton});
    for (int i = 0; i < 6; ++i) {
        items.push_back({kLabel});
    }
    return items;
}

TEST(DialogNavigationTest, TabVisitsTheTabStopsInTemplateOrderAndWraps) {
    auto items = GraphLineControls();
    // 1000, 1001, 1002, 1003, OK, Cancel are indexes 0..5.
    std::vector<int> forward{1, 2, 3, 4, 5, 0};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NextTabStop(items, i, false), forward[static_cast<std::size_t>(i)]) << "from " << i;
    }
    // Entry i is the result expected from index i, so from 0 the search wraps past labels 11..6
    // and lands on Cancel at 5.
    std::vector<int> backward{5, 0, 1, 2, 3, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(NextTabStop(items, i, true), backward[static_cast<std::size_t>(i)]) << "from " << i;
    }
}

TEST(DialogNavigationTest, StartsAtTheFirstOrLastTabStop) {
    auto items = GraphLineControls();
    // An index of -1 stands for no current control.
    EXPECT_EQ(NextTabStop(items, -1, false), 0);
    EXPECT_EQ(NextTabStop(items, -1, true), 5);
    // From a label (no tab stop) the next tab stop after it, wrapping.
    EXPECT_EQ(NextTabStop(items, 8, false), 0);
    // Going back from label 8 meets labels 7 and 6 first, then Cancel at 5.
    EXPECT_EQ(NextTabStop(items, 8, true), 5);
}

TEST(DialogNavigationTest, HiddenAndDisabledControlsAreSkipped) {
    auto items = GraphLineControls();
    // With 1 disabled and 2 hidden, both directions must step over the pair between 0 and 3.
    items[1].enabled = false;
    items[2].visible = false;
    EXPECT_EQ(NextTabStop(items, 0, false), 3);
    EXPECT_EQ(NextTabStop(items, 3, true), 0);
    std::vector<NavigationItem> alone{{kEdit}, {kLabel}};
    // A lone tab stop is its own successor, whereas -1 is kept for lists that hold no tab stop,
    // the empty one included.
    EXPECT_EQ(NextTabStop(alone, 0, false), 0);
    std::vector<NavigationItem> none{{kLabel}};
    EXPECT_EQ(NextTabStop(none, -1, false), -1);
    EXPECT_EQ(NextTabStop({}, -1, false), -1);
}

TEST(DialogNavigationTest, ArrowsStayInsideAGroup) {
    constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    // A group runs from an item with WS_GROUP up to the next such item or the end of the list,
    // which gives 0..2 and 3..4 here.
    std::vector<NavigationItem> items{
        {kRadio | WS_GROUP | WS_TABSTOP}, {kRadio}, {kRadio}, {kButton | WS_GROUP}, {kButton}};
    EXPECT_EQ(NextInGroup(items, 0, false), 1);
    EXPECT_EQ(NextInGroup(items, 2, false), 0);
    EXPECT_EQ(NextInGroup(items, 0, true), 2);
    EXPECT_EQ(NextInGroup(items, 3, false), 4);
    EXPECT_EQ(NextInGroup(items, 4, false), 3);
    items[1].enabled = false;
    EXPECT_EQ(NextInGroup(items, 0, false), 2);
    EXPECT_EQ(GroupStart(items, 2), 0);
    // The end is exclusive: 3 is the first item of the following group.
    EXPECT_EQ(GroupEnd(items, 2), 3);
}

TEST(DialogNavigationTest, AccessKeys) {
    struct Case {
        const char* text;
        char key;
    };
    // A doubled ampersand is literal text and a trailing one marks nothing, so both give 0. The
    // key comes back in upper case, as 'V' for "&viewport" shows.
    for (Case c : {Case{"&Origins", 'O'}, Case{"Set &viewport", 'V'}, Case{"A && B", 0}, Case{"A && &B", 'B'},
                   Case{"End &", 0}, Case{"", 0}, Case{"X Coordinate:", 0}}) {
        EXPECT_EQ(MnemonicOf(c.text), c.key) << c.text;
    }
    EXPECT_TRUE(MatchesMnemonic("Set &viewport", 'v'));
    EXPECT_TRUE(MatchesMnemonic("Set &viewport", 'V'));
    EXPECT_FALSE(MatchesMnemonic("Set &viewport", 'S'));
}

}  // namespace
}  // namespace gdisuite::user
