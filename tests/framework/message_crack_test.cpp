// Window messages reach their handlers with WPARAM and LPARAM unpacked as the
// framework's handler signatures say; results travel back.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Passes raw messages straight to OnWndMsg of a CWnd that has no window, and checks how the
// message map unpacks them. Each message goes through Deliver to a handler, which writes its
// arguments into the string last as text or answers through its return value or a structure. The
// parameterized test compares that text for a table of messages, using a new object for each case.
// A separate test checks the results that travel back and a message without a map entry.
class CCrackWnd : public CWnd {
public:
    std::string last;
    // Gives the tests access to OnWndMsg, which is protected. The result stays 0 when a handler
    // returns nothing, and handled, when given, tells whether the map had an entry that took the
    // message.
    LRESULT Deliver(UINT message, WPARAM wParam, LPARAM lParam, bool* handled = nullptr) {
        LRESULT result = 0;
        BOOL found = OnWndMsg(message, wParam, lParam, &result);
        if (handled) *handled = found != FALSE;
        return result;
    }

protected:
    // Returning -1 would refuse the creation of a real window; here it serves as a recognisable
    // result, since an unset one would be 0.
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        last = "create " + std::string(cs->lpszName);
        return -1;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        last = "size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy);
    }
    afx_msg void OnMove(int x, int y) { last = "move " + std::to_string(x) + "," + std::to_string(y); }
    // The delta is a signed short taken from the high word of WPARAM: -120 is packed as 0xFF88 and
    // must come out as -120, not 65416.
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
        last = "wheel " + std::to_string(nFlags) + " " + std::to_string(zDelta) + " " + std::to_string(pt.x) + "," +
               std::to_string(pt.y);
        return TRUE;
    }
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point) {
        last = "rdbl " + std::to_string(nFlags) + " " + std::to_string(point.x) + "," + std::to_string(point.y);
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
        last = "key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags);
    }
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT) {
        last = "char " + std::string(1, static_cast<char>(nChar)) + std::to_string(nRepCnt);
    }
    afx_msg void OnTimer(UINT_PTR nIDEvent) { last = "timer " + std::to_string(nIDEvent); }
    // An LPARAM of 0 names no other window, so pWndOther is null and the text says "none".
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
        last = "activate " + std::to_string(nState) + " " + (pWndOther ? "other" : "none") + " " +
               std::to_string(bMinimized);
    }
    // One handler serves the whole WM_CTLCOLOR family, told apart by nCtlColor: 1 for an edit and
    // 6 for a static. The brush value is never drawn with; it only has to come back unchanged as
    // the result.
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
        last = "ctlcolor " + std::to_string(nCtlColor);
        return reinterpret_cast<HBRUSH>(static_cast<UINT_PTR>(0x1234));
    }
    afx_msg BOOL OnEraseBkgnd(CDC*) {
        last = "erase";
        return TRUE;
    }
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus) {
        last = "show " + std::to_string(bShow) + " " + std::to_string(nStatus);
    }
    // Answers by writing through the pointer carried in LPARAM, so the caller reads its own
    // structure and not the result.
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = CPoint(100, 50); }
    // ON_MESSAGE hands over both parameters unsplit, so 40 and 2 add up to 42.
    afx_msg LRESULT OnPrivate(WPARAM wParam, LPARAM lParam) { return static_cast<LRESULT>(wParam + lParam); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCrackWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_MOUSEWHEEL()
ON_WM_RBUTTONDBLCLK()
ON_WM_KEYDOWN()
ON_WM_CHAR()
ON_WM_TIMER()
ON_WM_ACTIVATE()
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_WM_SHOWWINDOW()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_APP + 5, &CCrackWnd::OnPrivate)
END_MESSAGE_MAP()

struct CrackCase {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    // Must match the handler's text exactly, including its spaces and its decimal numbers.
    std::string expected;
};

class MessageCracking : public ::testing::TestWithParam<CrackCase> {};

TEST_P(MessageCracking, HandlersGetTheirArguments) {
    CCrackWnd wnd;
    bool handled = false;
    wnd.Deliver(GetParam().message, GetParam().wParam, GetParam().lParam, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(wnd.last, GetParam().expected);
}

// Negative coordinates such as -20 and -6 check that the halves of LPARAM are sign-extended. For
// the key, VK_F6 is 117, the low word gives the repeat count 3, and the high word 0x40 gives the
// flags 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageCracking,
    ::testing::Values(CrackCase{WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(640, 480), "size 2 640x480"},
                      CrackCase{WM_MOVE, 0, MAKELPARAM(-20, 30), "move -20,30"},
                      CrackCase{WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -120), MAKELPARAM(5, -6), "wheel 8 -120 5,-6"},
                      CrackCase{WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(3, 4), "rdbl 2 3,4"},
                      CrackCase{WM_KEYDOWN, VK_F6, MAKELPARAM(3, 0x40), "key 117 3 64"},
                      CrackCase{WM_CHAR, 'q', MAKELPARAM(1, 0), "char q1"}, CrackCase{WM_TIMER, 42, 0, "timer 42"},
                      CrackCase{WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 0, "activate 2 none 1"},
                      CrackCase{WM_CTLCOLORSTATIC, 0, 0, "ctlcolor 6"}, CrackCase{WM_CTLCOLOREDIT, 0, 0, "ctlcolor 1"},
                      CrackCase{WM_ERASEBKGND, 0, 0, "erase"}, CrackCase{WM_SHOWWINDOW, TRUE, 0, "show 1 0"}));

TEST(MessageResults, ReturnValuesGoBack) {
    CCrackWnd wnd;
    CREATESTRUCT cs{};
    // OnCreate builds a string from this pointer, so it must not stay null.
    cs.lpszName = "Title";
    EXPECT_EQ(wnd.Deliver(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), -1);
    EXPECT_EQ(wnd.last, "create Title");
    EXPECT_EQ(wnd.Deliver(WM_CTLCOLORBTN, 0, 0), 0x1234);
    EXPECT_EQ(wnd.Deliver(WM_ERASEBKGND, 0, 0), TRUE);
    EXPECT_EQ(wnd.Deliver(WM_APP + 5, 40, 2), 42);
    MINMAXINFO info{};
    wnd.Deliver(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 100);
    // Starts as true, so the false expected below can only have been written by Deliver.
    bool handled = true;
    wnd.Deliver(WM_LBUTTONDOWN, 0, 0, &handled);  // no entry: the default processing takes it
    EXPECT_FALSE(handled);
}

}  // namespace
