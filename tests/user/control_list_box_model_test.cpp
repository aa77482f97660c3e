// Items, selection, searching and scrolling of the list box.
#include <gtest/gtest.h>

#include "user/controls/list_box_model.h"
#include "user/controls/list_type_ahead.h"

namespace gdisuite::user {
namespace {

// Exercises the list box's data model without a window: ordering, selection, prefix search,
// keyboard targets and scroll limits. Fruits supplies one set of six names, either in insertion
// order or sorted, and the expected indexes below refer to those two orders. The type-ahead test
// joins two classes: ListTypeAhead proposes an index, and the test applies it to the model before
// typing the next letter.
ListBoxModel Fruits(bool sorted) {
    ListBoxModel model(sorted);
    for (const char* name : {"pear", "Apple", "banana", "apricot", "cherry", "Blueberry"}) {
        model.add(name);
    }
    return model;
}

std::vector<std::string> Texts(const ListBoxModel& model) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(model.count()));
    for (int i = 0; i < model.count(); ++i) {
        out.push_back(model.item(i).text);
    }
    return out;
}

TEST(ListBoxModelTest, AddKeepsOrderOrSortsWithoutCase) {
    EXPECT_EQ(Texts(Fruits(false)),
              (std::vector<std::string>{"pear", "Apple", "banana", "apricot", "cherry", "Blueberry"}));
    EXPECT_EQ(Texts(Fruits(true)),
              (std::vector<std::string>{"Apple", "apricot", "banana", "Blueberry", "cherry", "pear"}));
    ListBoxModel sorted(true);
    // add returns the index where the item landed: "a" goes in front of "b" at 0, and "c" follows
    // both at 2.
    EXPECT_EQ(sorted.add("b"), 0);
    EXPECT_EQ(sorted.add("a"), 0);
    EXPECT_EQ(sorted.add("c"), 2);
}

TEST(ListBoxModelTest, InsertDeleteAndTheSelection) {
    ListBoxModel model = Fruits(false);
    EXPECT_TRUE(model.select(2));  // banana
    // The selection follows its item and not its index: inserting in front of banana moves it from
    // 2 to 3.
    EXPECT_EQ(model.insert(0, "fig"), 0);
    EXPECT_EQ(model.selection(), 3);
    // An index of -1 appends, here at 7 after the seven items already present. An index beyond the
    // end is refused.
    EXPECT_EQ(model.insert(-1, "kiwi"), 7);
    EXPECT_EQ(model.insert(99, "x"), LB_ERR);
    // remove returns the number of items left. Removing index 0 shifts the selection back to 2,
    // and removing the selected item then clears it.
    EXPECT_EQ(model.remove(0), 7);
    EXPECT_EQ(model.selection(), 2);
    EXPECT_EQ(model.remove(2), 6);
    EXPECT_EQ(model.selection(), -1);
    EXPECT_EQ(model.remove(6), LB_ERR);
    EXPECT_FALSE(model.select(6));
    EXPECT_EQ(model.selection(), -1);
    model.reset();
    EXPECT_EQ(model.count(), 0);
}

TEST(ListBoxModelTest, FindIsCaseInsensitiveAndWrapsFromTheStart) {
    ListBoxModel model = Fruits(false);
    EXPECT_EQ(model.find(-1, "AP", false), 1);
    // The search begins after the given index, so from Apple at 1 the next match is apricot at 3.
    // Starting with -1 includes the first item.
    EXPECT_EQ(model.find(1, "ap", false), 3);
    EXPECT_EQ(model.find(3, "ap", false), 1);  // wraps
    EXPECT_EQ(model.find(-1, "apple", true), 1);
    // An exact search needs the whole text to match, so a mere prefix of "Apple" finds nothing.
    EXPECT_EQ(model.find(-1, "app", true), LB_ERR);
    EXPECT_EQ(model.find(-1, "z", false), LB_ERR);
}

TEST(ListTypeAheadTest, LettersStepCycleAndQuickRunsMatchAPrefix) {
    struct Row {
        bool sorted;
        char letter;
        DWORD afterMs;
        int selected;  // after the letter; -1 for none yet
    };
    // One millisecond over the limit is enough to end the previous run, so the letter starts a new
    // search. The rows with 100 continue the run.
    const DWORD pause = ListTypeAhead::kPauseMs + 1;
    const Row rows[] = {
        // pear, Apple, banana, apricot, cherry, Blueberry
        {false, 'b', pause, 2},
        {false, 'B', 100, 5},  // the same letter again: the next one, case aside
        {false, 'b', 100, 2},  // round to the first again
        {false, 'a', pause, 3},
        {false, 'p', 100, 3},  // "ap": the current item still matches
        {false, 'p', 100, 1},  // "app"
        {false, 'x', 100, 1},  // "appx" matches nothing: the selection stays
        {false, 'c', pause, 4},
        {false, 'z', pause, 4},
        // Apple, apricot, banana, Blueberry, cherry, pear
        {true, 'z', pause, -1},
        {true, 'a', pause, 0},
        {true, 'a', 100, 1},
        {true, 'a', 100, 0},
        {true, 'p', pause, 5},
        {true, 'b', pause, 2},
        {true, 'L', 100, 3},  // "bl"
    };
    ListBoxModel model;
    ListTypeAhead typeAhead;
    DWORD time = 0;
    bool sorted = true;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(1, row.letter) + (row.sorted ? " sorted" : ""));
        // The model is rebuilt when the order changes and otherwise keeps its selection, because
        // each row's result depends on the one before. Rebuilding also clears the selection, which
        // is why the first sorted row expects -1.
        if (row.sorted != sorted || model.count() == 0) {
            sorted = row.sorted;
            model = Fruits(sorted);
        }
        // Time adds up over the rows, since the type-ahead compares the moment of each letter with
        // earlier ones.
        time += row.afterMs;
        // type does not move the selection itself. A negative result means no match, and the
        // selection is left as it was.
        const int found = typeAhead.type(model, row.letter, time);
        if (found >= 0) {
            model.select(found);
        }
        EXPECT_EQ(model.selection(), row.selected);
    }
}

TEST(ListBoxModelTest, KeysMoveTheSelectionAndScroll) {
    ListBoxModel model;
    for (int i = 0; i < 20; ++i) {
        model.add("item " + std::to_string(i));
    }
    model.setPageSize(5);
    EXPECT_EQ(model.keyTarget(VK_DOWN), 0);  // nothing selected yet
    model.select(0);
    struct Case {
        unsigned vk;
        int selection;
        int top;
    };
    // VK_NEXT first goes to the last visible row, 4. From there it moves by page - 1 to 8, so the
    // old bottom row becomes the top one. VK_PRIOR mirrors this, and VK_END shows the last page
    // from 20 - 5 = 15.
    for (Case c :
         {Case{VK_DOWN, 1, 0}, Case{VK_NEXT, 4, 0}, Case{VK_NEXT, 8, 4}, Case{VK_UP, 7, 4}, Case{VK_PRIOR, 4, 4},
          Case{VK_PRIOR, 0, 0}, Case{VK_UP, 0, 0}, Case{VK_END, 19, 15}, Case{VK_DOWN, 19, 15}, Case{VK_HOME, 0, 0}}) {
        model.select(model.keyTarget(c.vk));
        EXPECT_EQ(model.selection(), c.selection) << "vk " << c.vk;
        EXPECT_EQ(model.topIndex(), c.top) << "vk " << c.vk;
    }
    // A key that does not navigate gives -1, which differs from every valid index.
    EXPECT_EQ(model.keyTarget('A'), -1);
}

TEST(ListBoxModelTest, TopIndexStaysInRange) {
    ListBoxModel model;
    for (int i = 0; i < 10; ++i) {
        model.add(std::to_string(i));
    }
    model.setPageSize(4);
    EXPECT_EQ(model.maxTopIndex(), 6);
    // 9 is a valid item, so the call succeeds, but the top stops at 10 - 4 = 6 to keep the page
    // full. 10 is no item and fails.
    EXPECT_TRUE(model.setTopIndex(9));
    EXPECT_EQ(model.topIndex(), 6);
    EXPECT_FALSE(model.setTopIndex(10));
    // A page larger than the list leaves nothing to scroll, so the top returns to 0 without a
    // further call.
    model.setPageSize(20);
    EXPECT_EQ(model.topIndex(), 0);
    EXPECT_TRUE(model.setData(3, 1234));
    EXPECT_EQ(model.item(3).data, 1234);
    EXPECT_FALSE(model.setData(10, 1));
}

}  // namespace
}  // namespace gdisuite::user
