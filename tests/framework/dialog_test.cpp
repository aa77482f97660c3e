// Modal dialogs with data exchange, driven through the platform's modal loop.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "test_app.h"

namespace {

using framework_test::MessageBoxTexts;
using framework_test::RunWhenIdle;

// Runs two small dialogs made from resource templates and checks what passes between their int
// members and their controls. A test that opens one queues its steps with RunWhenIdle before
// calling DoModal, because DoModal returns only once the dialog closes; the steps read or change
// the controls and post OK or Cancel from inside that loop. What the steps see goes into locals
// and is compared after DoModal returns. DialogTest clears the shared message box record before
// each test and stops leftover steps after it.
class CNumbersDialog : public CDialog {
public:
    CNumbersDialog() : CDialog(130) {}
    int m_nX = -5;
    int m_nY = 7;

protected:
    // Runs to fill the edits when the dialog opens and again on OK to read them; pDX carries the
    // direction. Edit 1000 is exchanged first, so text refused there ends the exchange before edit
    // 1001 is looked at.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 1000, m_nX);
        DDX_Text(pDX, 1001, m_nY);
    }
};

HWND ActiveDialog() {
    return ::GetActiveWindow();
}

std::string ItemText(int id) {
    char text[64] = {};
    ::GetDlgItemTextA(ActiveDialog(), id, text, sizeof text);
    return text;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework_test::UseHeadlessDisplay();
        MessageBoxTexts().clear();
    }
    void TearDown() override { framework_test::StopIdleSteps(); }
};

TEST_F(DialogTest, WritesMembersAndReadsThemBackOnOK) {
    CNumbersDialog dialog;
    std::string shownX, shownY;
    RunWhenIdle({[&] {
        shownX = ItemText(1000);
        shownY = ItemText(1001);
        ::SetDlgItemTextA(ActiveDialog(), 1000, "  42 ");
        ::SetDlgItemTextA(ActiveDialog(), 1001, "-2147483649");
        ::PostMessageA(ActiveDialog(), WM_COMMAND, IDOK, 0);
    }});
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownX, "-5");
    EXPECT_EQ(shownY, "7");
    EXPECT_EQ(dialog.m_nX, 42);
    // The text -2147483649 is one below the int range and comes back clamped to -2147483648,
    // without a message. The minimum is written as a subtraction because 2147483648 is not an int
    // literal.
    EXPECT_EQ(dialog.m_nY, -2147483647 - 1);
    EXPECT_TRUE(MessageBoxTexts().empty());
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(DialogTest, RefusedTextKeepsTheDialogOpenOnTheFirstBadEdit) {
    CNumbersDialog dialog;
    HWND focus = nullptr, firstEdit = nullptr;
    // 99 cannot be mistaken for an answer: selecting all of "12a" must give 0 and 3.
    DWORD selStart = 99, selEnd = 99;
    bool stillOpen = false;
    RunWhenIdle({[&] {
                     ::SetDlgItemTextA(ActiveDialog(), 1000, "12a");
                     ::SetDlgItemTextA(ActiveDialog(), 1001, "-0");
                     ::PostMessageA(ActiveDialog(), WM_COMMAND, IDOK, 0);
                 },
                 [&] {
                     HWND box = ActiveDialog();
                     char caption[32] = {};
                     ::GetWindowTextA(box, caption, sizeof caption);
                     // Matching the caption shows that the active window is still the dialog after
                     // the refused OK.
                     stillOpen = std::string(caption) == "Numbers";
                     firstEdit = ::GetDlgItem(box, 1000);
                     focus = ::GetFocus();
                     ::SendMessageA(firstEdit, EM_GETSEL, reinterpret_cast<WPARAM>(&selStart),
                                    reinterpret_cast<LPARAM>(&selEnd));
                     ::PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
                 }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focus, firstEdit);
    EXPECT_EQ(selStart, 0u);
    EXPECT_EQ(selEnd, 3u);
    ASSERT_EQ(MessageBoxTexts().size(), 1u);  // only the first refused edit is reported
    EXPECT_EQ(MessageBoxTexts()[0], "Please enter an integer.");
    EXPECT_EQ(dialog.m_nX, -5);  // Cancel copies nothing back
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) {
    CDialog dialog(4321);
    EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace

namespace {

class CChoicesDialog : public CDialog {
public:
    CChoicesDialog() : CDialog(131) {}
    int m_nCheck = 1;
    int m_nRadio = 2;
    int m_nValue = 3;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, 1002, m_nCheck);
        // The member is a zero-based index into the group starting at 1003: 2 shows 1005 checked,
        // and checking 1004 gives 1.
        DDX_Radio(pDX, 1003, m_nRadio);
        DDX_Text(pDX, 1006, m_nValue);
        // Must directly follow the DDX_Text of the same value: it tests the member just read and,
        // on refusal, puts the focus on the edit exchanged last.
        DDV_MinMaxInt(pDX, m_nValue, 1, 10);
    }
};

TEST_F(DialogTest, ChecksRadiosAndRangesExchange) {
    CChoicesDialog dialog;
    UINT shownCheck = 9, shownThree = 9, shownOne = 9;
    HWND focusAfterRefusal = nullptr, valueEdit = nullptr;
    // CheckDlgButton changes just the button named, so 1005 is cleared by hand before 1004 is
    // checked. The 11 is refused, which leaves the box open for the second step to enter 5.
    RunWhenIdle({[&] {
                     shownCheck = ::IsDlgButtonChecked(ActiveDialog(), 1002);
                     shownOne = ::IsDlgButtonChecked(ActiveDialog(), 1003);
                     shownThree = ::IsDlgButtonChecked(ActiveDialog(), 1005);
                     ::CheckDlgButton(ActiveDialog(), 1002, BST_UNCHECKED);
                     ::CheckDlgButton(ActiveDialog(), 1005, BST_UNCHECKED);
                     ::CheckDlgButton(ActiveDialog(), 1004, BST_CHECKED);
                     ::SetDlgItemTextA(ActiveDialog(), 1006, "11");
                     ::PostMessageA(ActiveDialog(), WM_COMMAND, IDOK, 0);
                 },
                 [&] {
                     valueEdit = ::GetDlgItem(ActiveDialog(), 1006);
                     focusAfterRefusal = ::GetFocus();
                     ::SetDlgItemTextA(ActiveDialog(), 1006, "5");
                     ::PostMessageA(ActiveDialog(), WM_COMMAND, IDOK, 0);
                 }});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(shownCheck, static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(shownOne, static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(shownThree, static_cast<UINT>(BST_CHECKED));
    ASSERT_EQ(MessageBoxTexts().size(), 1u);
    EXPECT_EQ(MessageBoxTexts()[0], "Please enter an integer between 1 and 10.");
    EXPECT_EQ(focusAfterRefusal, valueEdit);
    EXPECT_EQ(dialog.m_nCheck, 0);
    EXPECT_EQ(dialog.m_nRadio, 1);
    EXPECT_EQ(dialog.m_nValue, 5);
}

}  // namespace
