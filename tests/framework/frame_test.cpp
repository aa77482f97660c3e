// Frames, views and their windows on the headless display: sizes, captions,
// the view's message handlers and the menu's update UI.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "test_app.h"

namespace {

// Builds a document, frame and view through CSingleDocTemplate and checks the result through real
// windows. Open makes the three from their runtime classes and returns the frame found in the
// application's m_pMainWnd; TearDown destroys that window first, then the template, then leftover
// messages and temporary window objects. The template creates the views itself, so they report
// through static members, which persist between tests and are reset where an exact count matters.
// The tests cover layout, captions, painting, command routing, menu updates, reuse of the objects
// and the link between windows and C++ objects.
class CSizeDoc : public CDocument {
    DECLARE_DYNCREATE(CSizeDoc)
};
IMPLEMENT_DYNCREATE(CSizeDoc, CDocument)

class CSizeView : public CView {
    DECLARE_DYNCREATE(CSizeView)
public:
    // Records the state in which the device context arrives, before any drawing could change it.
    void OnDraw(CDC* pDC) override {
        ++draws;
        mapMode = pDC->GetMapMode();
        rop = pDC->GetROP2();
    }
    // Static, so a test can read the values without a typed pointer to the view that the template
    // made.
    static inline int draws = 0;
    static inline int mapMode = 0;
    static inline int rop = 0;
    static inline CPoint lastClick{-1, -1};
    static inline UINT lastFlags = 0;
    static inline CSize lastSize{-1, -1};
    static inline int marks = 0;

protected:
    // Records the click, then passes it on, so the base class still does its own handling.
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) {
        lastClick = point;
        lastFlags = nFlags;
        CView::OnLButtonDown(nFlags, point);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        lastSize = CSize(cx, cy);
        CView::OnSize(nType, cx, cy);
    }
    // Having this entry in the message map also keeps menu item 32771 enabled, since the update
    // grays commands without a handler.
    afx_msg void OnMark() { ++marks; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CSizeView, CView)
BEGIN_MESSAGE_MAP(CSizeView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
ON_COMMAND(32771, &CSizeView::OnMark)
END_MESSAGE_MAP()

// A fixed frame, as Pellorin's: its style replaced by WS_SYSMENU alone.
class CFixedFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CFixedFrame)
public:
    // Assigning the style, rather than adding to it, also drops FWS_ADDTOTITLE, which is why this
    // frame's caption leaves out the document. The base class runs last and sees the new values.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        cs.cx = 510;
        cs.cy = 380;
        cs.style = WS_SYSMENU;
        return CFrameWnd::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CFixedFrame, CFrameWnd)

// A sizeable frame of a given size, as Skelmir's.
class CSizeableFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CSizeableFrame)
public:
    // Changes the size alone; the default style, with FWS_ADDTOTITLE, stays in force.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override {
        cs.cx = 530;
        cs.cy = 450;
        return CFrameWnd::PreCreateWindow(cs);
    }
};
IMPLEMENT_DYNCREATE(CSizeableFrame, CFrameWnd)

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { framework_test::UseHeadlessDisplay(); }

    // Makes the document, the frame and the view as start-up does.
    CFrameWnd* Open(CRuntimeClass* frameClass) {
        auto& app = framework_test::App();
        // Cleared first, so that the frame returned is the one made by this call and not one left
        // from before.
        app.m_pMainWnd = nullptr;
        app.m_nCmdShow = SW_SHOWNORMAL;
        // Kept in the fixture because the template must outlive Open: a test may ask it for
        // another document later.
        m_template =
            std::make_unique<CSingleDocTemplate>(128, RUNTIME_CLASS(CSizeDoc), frameClass, RUNTIME_CLASS(CSizeView));
        // A null path asks for a new, untitled document.
        CDocument* document = m_template->OpenDocumentFile(nullptr);
        if (document == nullptr) return nullptr;
        return dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
    }

    void TearDown() override {
        auto& app = framework_test::App();
        // Null when a test has already destroyed the frame itself or none was made.
        if (app.m_pMainWnd != nullptr) app.m_pMainWnd->DestroyWindow();
        app.m_pMainWnd = nullptr;
        m_template.reset();
        MSG msg;
        // Empties the queue, so that no message left over from this test reaches the next one.
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
        // Temporary window objects are normally freed in idle time; without a running message loop
        // it is done by hand.
        AfxDeleteTempMaps();
    }

    static std::string Caption(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text.str();
    }

    std::unique_ptr<CSingleDocTemplate> m_template;
};

TEST_F(FrameTest, FixedFrameGivesTheViewFiveHundredByThreeThirtyTwo) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CFixedFrame));
    ASSERT_NE(frame, nullptr);
    CRect outer;
    frame->GetWindowRect(&outer);
    EXPECT_EQ(outer.Size(), CSize(510, 380));
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    // Fixed frame 3, caption 19, menu bar 19, one client edge of 2 around the view.
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(510 - 2 * 3 - 2 * 2, 380 - 19 - 2 * 3 - 19 - 2 * 2));
    // The same sum in plain numbers: 510 - 6 - 4 = 500 and 380 - 19 - 6 - 19 - 4 = 332.
    EXPECT_EQ(client.Size(), CSize(500, 332));
    EXPECT_TRUE(view->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_FALSE(view->GetStyle() & WS_BORDER);
    EXPECT_FALSE(frame->GetExStyle() & WS_EX_CLIENTEDGE);
    // A replaced style shows the program's title alone.
    EXPECT_EQ(Caption(frame), "Testprog");
}

TEST_F(FrameTest, SizeableFrameShowsTheDocumentInItsCaption) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CSizeableFrame));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Caption(frame), "Untitled - Testprog");
    EXPECT_TRUE(frame->GetStyle() & FWS_ADDTOTITLE);
    CView* view = frame->GetActiveView();
    CRect client;
    view->GetClientRect(&client);
    // The sizeable border is 4 wide instead of 3, so this gives 530 - 8 - 4 = 518 by 450 - 19 - 8
    // - 19 - 4 = 400.
    EXPECT_EQ(client.Size(), CSize(530 - 2 * 4 - 2 * 2, 450 - 19 - 2 * 4 - 19 - 2 * 2));
    // Setting the title is enough: the document's frame refreshes its caption without a further
    // call.
    frame->GetActiveDocument()->SetTitle("picture.bmp");
    EXPECT_EQ(Caption(frame), "picture.bmp - Testprog");
    // Resizing the frame keeps the view filling it.
    frame->SetWindowPos(nullptr, 0, 0, 600, 500, SWP_NOMOVE | SWP_NOZORDER);
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(600 - 8 - 4, 500 - 19 - 8 - 19 - 4));
    // The last WM_SIZE that the view handled carried the new client size, 588 by 450.
    EXPECT_EQ(CSizeView::lastSize, client.Size());
}

TEST_F(FrameTest, ViewPaintsAndTakesItsMessages) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CFixedFrame));
    ASSERT_NE(frame, nullptr);
    CView* view = frame->GetActiveView();
    // Opening the frame may already have painted the view, so counting starts here.
    CSizeView::draws = 0;
    view->Invalidate(TRUE);
    // Sends WM_PAINT at once instead of waiting for the message loop; one invalidation gives one
    // paint.
    view->UpdateWindow();
    EXPECT_EQ(CSizeView::draws, 1);
    EXPECT_EQ(CSizeView::mapMode, MM_TEXT);
    EXPECT_EQ(CSizeView::rop, R2_COPYPEN);
    // The position is packed with x in the low word and y in the high word.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(17, 23));
    EXPECT_EQ(CSizeView::lastClick, CPoint(17, 23));
    EXPECT_EQ(CSizeView::lastFlags, static_cast<UINT>(MK_LBUTTON | MK_SHIFT));
    // A menu command reaches the view through the frame.
    CSizeView::marks = 0;
    frame->SendMessage(WM_COMMAND, 32771, 0);
    EXPECT_EQ(CSizeView::marks, 1);
    // The permanent map must return the view object itself, not a temporary wrapper around the
    // same handle.
    EXPECT_EQ(CWnd::FromHandlePermanent(view->m_hWnd), view);
}

TEST_F(FrameTest, MenuUpdateGraysWhatNothingHandles) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CFixedFrame));
    ASSERT_NE(frame, nullptr);
    HMENU bar = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(bar, nullptr);
    HMENU file = ::GetSubMenu(bar, 0), edit = ::GetSubMenu(bar, 1), view = ::GetSubMenu(bar, 2);
    for (HMENU popup : {file, edit, view}) {
        // The platform sends this message just before a popup is shown, and the frame updates the
        // items on receiving it. Sending it directly runs the update without opening a menu.
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), 0);
    }
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
        EXPECT_TRUE(::GetMenuState(edit, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    }
    for (UINT id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_APP_EXIT}) {
        EXPECT_FALSE(::GetMenuState(file, id, MF_BYCOMMAND) & MF_GRAYED) << id;
    }
    EXPECT_FALSE(::GetMenuState(view, 32771, MF_BYCOMMAND) & MF_GRAYED);

    auto& app = framework_test::App();
    app.LoadStdProfileSettings(4);
    // The settings may bring in earlier paths, so all four slots are emptied to begin from a known
    // state.
    for (int i = 0; i < 4; ++i) (*app.m_pRecentFileList)[i].Empty();
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_TRUE(::GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
    char text[128] = {};
    ::GetMenuStringA(file, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Recent File");

    app.AddToRecentFileList("/nowhere/first.txt");
    // Added last, so it must be listed first.
    app.AddToRecentFileList("/home/user/projects/suite/data/backgrnd.bmp");
    int countBefore = ::GetMenuItemCount(file);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    // Two entries take the place of the single place-holder, so the menu grows by one.
    EXPECT_EQ(::GetMenuItemCount(file), countBefore + 1);
    ::GetMenuStringA(file, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
    // Leading folders give way to "..." until the text is short enough: this form has 28
    // characters, and keeping "/projects" as well would make 37. The 18 characters of
    // "/nowhere/first.txt" stay whole.
    EXPECT_STREQ(text, "&1 /.../suite/data/backgrnd.bmp");
    ::GetMenuStringA(file, ID_FILE_MRU_FILE2, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&2 /nowhere/first.txt");
    EXPECT_FALSE(::GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(::GetMenuItemID(file, 5), static_cast<UINT>(ID_FILE_MRU_FILE1));
    EXPECT_EQ(::GetMenuItemID(file, 6), static_cast<UINT>(ID_FILE_MRU_FILE2));
    // An emptied list shows the grayed place-holder alone again.
    for (int i = 0; i < 4; ++i) (*app.m_pRecentFileList)[i].Empty();
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(file), 0);
    EXPECT_EQ(::GetMenuItemCount(file), countBefore);
    ::GetMenuStringA(file, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Recent File");
    EXPECT_TRUE(::GetMenuState(file, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(FrameTest, NewDocumentReusesTheObjects) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CSizeableFrame));
    ASSERT_NE(frame, nullptr);
    CView* view = frame->GetActiveView();
    CDocument* document = view->GetDocument();
    document->SetTitle("other");
    // A single-document template reuses its open document, frame and view; only the contents and
    // the title start over.
    EXPECT_EQ(m_template->OpenDocumentFile(nullptr), document);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(document->GetTitle(), "Untitled");
    EXPECT_EQ(Caption(frame), "Untitled - Testprog");
}

}  // namespace

namespace {

// A view whose every paint fails the way a pen that cannot be made fails.
class CFailingView : public CView {
    DECLARE_DYNCREATE(CFailingView)
public:
    void OnDraw(CDC*) override {
        // Counted before the throw, so failed paints are included.
        ++attempts;
        AfxThrowResourceException();
    }
    static inline int attempts = 0;
};
IMPLEMENT_DYNCREATE(CFailingView, CView)

TEST_F(FrameTest, AnExceptionInAPaintIsReportedAndValidatesTheView) {
    framework_test::MessageBoxTexts().clear();
    framework_test::RunWhenIdle({});
    auto& app = framework_test::App();
    app.m_pMainWnd = nullptr;
    CFailingView::attempts = 0;
    // Built here because Open always pairs the frame with CSizeView.
    m_template = std::make_unique<CSingleDocTemplate>(128, RUNTIME_CLASS(CSizeDoc), RUNTIME_CLASS(CFixedFrame),
                                                      RUNTIME_CLASS(CFailingView));
    ASSERT_NE(m_template->OpenDocumentFile(nullptr), nullptr);
    CView* view = static_cast<CFrameWnd*>(app.m_pMainWnd)->GetActiveView();
    view->UpdateWindow();
    // Opening may have painted already, so the number reached here is the baseline for the exact
    // counts below.
    int afterFirst = CFailingView::attempts;
    EXPECT_GE(afterFirst, 1);
    CRect pending;
    EXPECT_FALSE(::GetUpdateRect(view->m_hWnd, &pending, FALSE));  // no paint loop follows
    // Nothing is left to update, so no paint is sent and the count stands still.
    view->UpdateWindow();
    EXPECT_EQ(CFailingView::attempts, afterFirst);
    ASSERT_FALSE(framework_test::MessageBoxTexts().empty());
    EXPECT_EQ(framework_test::MessageBoxTexts()[0], "A required resource was unavailable.");
    // The box closing over the view uncovers it: the paint fails again, and
    // is not reported again, so no box comes back to uncover it once more.
    const std::size_t reports = framework_test::MessageBoxTexts().size();
    for (int uncovered = 0; uncovered < 3; ++uncovered) {
        ::InvalidateRect(view->m_hWnd, nullptr, TRUE);
        view->UpdateWindow();
    }
    // Each of the three invalidations leads to one more failed paint, while the number of reports
    // stays the same.
    EXPECT_EQ(CFailingView::attempts, afterFirst + 3);
    EXPECT_EQ(framework_test::MessageBoxTexts().size(), reports);
    EXPECT_FALSE(::GetUpdateRect(view->m_hWnd, &pending, FALSE));
    // FrameTest's TearDown does not stop the idle steps, so this test ends what it started.
    framework_test::StopIdleSteps();
}

}  // namespace

namespace {
TEST_F(FrameTest, LoadsTheAcceleratorTable) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CFixedFrame));
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->m_hAccelTable, nullptr);
    ACCEL entries[8];
    // The call returns the number of entries copied; with room for 8, a table longer than the
    // expected 3 would show.
    EXPECT_EQ(::CopyAcceleratorTableA(frame->m_hAccelTable, entries, 8), 3);
}
}  // namespace

namespace {
TEST_F(FrameTest, ControlsOfThePlatformAreJoinedToTheirObjects) {
    CFrameWnd* frame = Open(RUNTIME_CLASS(CSizeableFrame));
    ASSERT_NE(frame, nullptr);
    CView* view = frame->GetActiveView();
    // Declared in the test, so the object outlives its window, which goes when the frame is
    // destroyed below.
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 5, 105, 25), view, 4242));
    EXPECT_EQ(CWnd::FromHandlePermanent(edit.m_hWnd), &edit);
    EXPECT_EQ(view->GetDlgItem(4242), &edit);
    edit.SetWindowText("typed");
    CString text;
    view->GetDlgItemText(4242, text);
    EXPECT_EQ(text, "typed");
    // From 0 to -1 selects the whole text, which GetSel then reports as 0 to 5 for "typed".
    edit.SetSel(0, -1);
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    // The window goes with its parent; the object is left without one, cleanly.
    HWND editWindow = edit.m_hWnd;
    frame->DestroyWindow();
    // The frame no longer exists, so TearDown must not find it and destroy it again.
    framework_test::App().m_pMainWnd = nullptr;
    EXPECT_FALSE(::IsWindow(editWindow));
    EXPECT_EQ(edit.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(editWindow), nullptr);
}
}  // namespace
