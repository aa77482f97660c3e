// Message-map dispatch and the command route view -> document -> frame -> application,
// with update UI and the automatic disabling of commands nothing handles.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "test_app.h"

namespace {

using framework_test::HandlerLog;

constexpr UINT kViewOnly = 0x7100;
// TestApp's message map in test_app.cpp spells kAppOnly and kShared out as 0x7101 and 0x7110, so
// the numbers in both places must change together.
constexpr UINT kAppOnly = 0x7101;
constexpr UINT kDocOnly = 0x7102;
constexpr UINT kFrameOnly = 0x7103;
constexpr UINT kUnhandled = 0x7104;
constexpr UINT kDeclined = 0x7105;  // the view's ON_COMMAND_EX declines it
constexpr UINT kRangeFirst = 0x7106;
constexpr UINT kRangeLast = 0x7108;
constexpr UINT kShared = 0x7110;  // view, document, frame and application all handle it
constexpr UINT kUpdatedOnly = 0x7111;

class CRouteDoc : public CDocument {
public:
    // The document is a fixture member. By default a CDocument deletes itself when its last view
    // is removed, which TearDown does, so automatic deletion has to be off.
    CRouteDoc() { m_bAutoDelete = FALSE; }
    afx_msg void OnDocCommand() { HandlerLog().push_back("doc"); }
    afx_msg void OnShared() { HandlerLog().push_back("doc shared"); }
    afx_msg void OnDeclined() { HandlerLog().push_back("doc declined"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
ON_COMMAND(kDocOnly, &CRouteDoc::OnDocCommand)
ON_COMMAND(kShared, &CRouteDoc::OnShared)
ON_COMMAND(kDeclined, &CRouteDoc::OnDeclined)
END_MESSAGE_MAP()

class CRouteViewBase : public CView {
public:
    void OnDraw(CDC*) override {}
    // Has the same id as CRouteView's own entry. "view base" in the log would mean the lookup had
    // gone past the derived map.
    afx_msg void OnBaseCommand() { HandlerLog().push_back("view base"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteViewBase, CView)
ON_COMMAND(kViewOnly, &CRouteViewBase::OnBaseCommand)
END_MESSAGE_MAP()

class CRouteView : public CRouteViewBase {
public:
    CRouteView() = default;
    afx_msg void OnViewCommand() { HandlerLog().push_back("view"); }
    afx_msg void OnShared() { HandlerLog().push_back("view shared"); }
    // For ON_COMMAND_EX the return value decides the routing: FALSE lets the command travel on, so
    // the document's handler for the same id runs as well.
    afx_msg BOOL OnDeclined(UINT) {
        HandlerLog().push_back("view declined");
        return FALSE;
    }
    afx_msg void OnRange(UINT nID) { HandlerLog().push_back("range " + std::to_string(nID - kRangeFirst)); }
    afx_msg void OnUpdateShared(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    // Enable sets m_bEnableChanged, and that flag keeps DoUpdate from disabling an item whose
    // command has no handler.
    afx_msg void OnUpdateUpdatedOnly(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
    DECLARE_MESSAGE_MAP()
};
// The derived class's entry for kViewOnly comes before its base's.
BEGIN_MESSAGE_MAP(CRouteView, CRouteViewBase)
ON_COMMAND(kViewOnly, &CRouteView::OnViewCommand)
ON_COMMAND(kShared, &CRouteView::OnShared)
ON_COMMAND_EX(kDeclined, &CRouteView::OnDeclined)
ON_COMMAND_RANGE(kRangeFirst, kRangeLast, &CRouteView::OnRange)
ON_UPDATE_COMMAND_UI(kShared, &CRouteView::OnUpdateShared)
ON_UPDATE_COMMAND_UI(kUpdatedOnly, &CRouteView::OnUpdateUpdatedOnly)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd {
public:
    afx_msg void OnFrameCommand() { HandlerLog().push_back("frame"); }
    afx_msg void OnShared() { HandlerLog().push_back("frame shared"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
ON_COMMAND(kFrameOnly, &CRouteFrame::OnFrameCommand)
ON_COMMAND(kShared, &CRouteFrame::OnShared)
END_MESSAGE_MAP()

// Records what update handlers and the automatic rule ask of an item.
class RecordingCmdUI : public CCmdUI {
public:
    // Nothing is passed on to CCmdUI, since no menu or control stands behind the item. The flag
    // must still be set here, because DoUpdate reads it to see whether an update handler has
    // decided the state.
    void Enable(BOOL bOn) override {
        enabled = bOn != FALSE;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { checked = nCheck; }
    bool enabled = true;
    int checked = -1;
};

// Links a document, a view and a frame by hand, without creating windows, so that OnCmdMsg can be
// called on the frame directly.
class CommandRoute : public ::testing::Test {
protected:
    void SetUp() override {
        HandlerLog().clear();
        document.AddView(&view);
        frame.SetActiveView(&view, FALSE);
    }
    void TearDown() override {
        frame.SetActiveView(nullptr, FALSE);
        document.RemoveView(&view);
    }
    // The null last argument makes OnCmdMsg run the handler rather than report it. The log is
    // cleared first and returned as a copy, so each result covers one command; handled keeps the
    // outcome of the latest call.
    std::vector<std::string> Route(UINT nID) {
        HandlerLog().clear();
        handled = frame.OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr) != FALSE;
        return HandlerLog();
    }
    CRouteDoc document;
    CRouteView view;
    CRouteFrame frame;
    bool handled = false;
};

using Log = std::vector<std::string>;

TEST_F(CommandRoute, EachCommandReachesTheFirstTargetThatHandlesIt) {
    EXPECT_EQ(Route(kViewOnly), Log{"view"});
    EXPECT_EQ(Route(kDocOnly), Log{"doc"});
    EXPECT_EQ(Route(kFrameOnly), Log{"frame"});
    EXPECT_EQ(Route(kAppOnly), Log{"app"});
    EXPECT_EQ(Route(kShared), Log{"view shared"});
    EXPECT_TRUE(handled);
    EXPECT_EQ(Route(kUnhandled), Log{});
    EXPECT_FALSE(handled);
}

TEST_F(CommandRoute, DeclinedCommandsGoOnAndRangesPassTheirId) {
    EXPECT_EQ(Route(kDeclined), (Log{"view declined", "doc declined"}));
    EXPECT_EQ(Route(kRangeFirst + 2), Log{"range 2"});
    EXPECT_EQ(Route(kRangeLast + 1), Log{});
}

// The document is reached through the active view, so clearing the view takes both out of the
// route and kShared falls to the frame.
TEST_F(CommandRoute, WithoutAViewTheFrameAndApplicationRemain) {
    frame.SetActiveView(nullptr, FALSE);
    EXPECT_EQ(Route(kShared), Log{"frame shared"});
    EXPECT_EQ(Route(kViewOnly), Log{});
    EXPECT_EQ(Route(kAppOnly), Log{"app"});
}

TEST_F(CommandRoute, UpdateUIEnablesHandledAndDisablesUnhandledCommands) {
    struct Case {
        UINT id;
        bool enabled;
        int checked;
    };
    // -1 means SetCheck was not called. kUnhandled starts enabled and is turned off by the
    // automatic rule; kShared is checked by the view's update handler, which leaves enabling to
    // that rule. kUpdatedOnly stays on though no command handler exists, because its update
    // handler called Enable.
    for (Case c : {Case{kViewOnly, true, -1}, Case{kAppOnly, true, -1}, Case{kDocOnly, true, -1},
                   Case{kShared, true, 1}, Case{kUnhandled, false, -1}, Case{kUpdatedOnly, true, -1}}) {
        RecordingCmdUI item;
        item.m_nID = c.id;
        item.DoUpdate(&frame, TRUE);
        EXPECT_EQ(item.enabled, c.enabled) << std::hex << c.id;
        EXPECT_EQ(item.checked, c.checked) << std::hex << c.id;
    }
    RecordingCmdUI untouched;
    untouched.m_nID = kUnhandled;
    // With FALSE the automatic rule is off, so an unhandled item keeps its initial state.
    untouched.DoUpdate(&frame, FALSE);
    EXPECT_TRUE(untouched.enabled);
}

TEST_F(CommandRoute, AskingForAHandlerRunsNothing) {
    // A non-null info turns OnCmdMsg into a query: it fills in the target and does not call the
    // handler.
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    HandlerLog().clear();
    EXPECT_TRUE(frame.OnCmdMsg(kDocOnly, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &document);
    EXPECT_TRUE(HandlerLog().empty());
}

TEST_F(CommandRoute, FrameworkCommandsHaveTheirHandlers) {
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    EXPECT_TRUE(frame.OnCmdMsg(ID_APP_EXIT, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &framework_test::App());
    EXPECT_TRUE(frame.OnCmdMsg(ID_FILE_MRU_FILE1 + 3, CN_COMMAND, nullptr, &info));
    EXPECT_TRUE(frame.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &document);
    EXPECT_FALSE(frame.OnCmdMsg(ID_EDIT_CUT, CN_COMMAND, nullptr, &info));
    // One pane: the pane commands are there but disabled.
    RecordingCmdUI pane;
    pane.m_nID = ID_NEXT_PANE;
    pane.DoUpdate(&frame, TRUE);
    EXPECT_FALSE(pane.enabled);
}

}  // namespace
