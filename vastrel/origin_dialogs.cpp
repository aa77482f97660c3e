/*
 * Builds both origin dialogs from one macro, so they share a single routine that moves two
 * integers between the edit controls and the coordinate members.
 */
#include "origin_dialogs.h"

namespace {

constexpr int kEditX = 1002;
constexpr int kEditY = 1003;

void ExchangeOrigin(CDataExchange* pDX, int& x, int& y) {
    // The direction held in pDX decides the copy: members to edits as the dialog opens, edits to
    // members on OK.
    DDX_Text(pDX, kEditX, x);
    DDX_Text(pDX, kEditY, y);
}

}  // namespace

#define VASTREL_IMPLEMENT_ORIGIN_DIALOG(ClassName)                                           \
    ClassName::ClassName(CWnd* pParent) : CDialog(IDD, pParent), m_xCoord(0), m_yCoord(0) {} \
    void ClassName::DoDataExchange(CDataExchange* pDX) {                                     \
        ExchangeOrigin(pDX, m_xCoord, m_yCoord);                                             \
    }                                                                                        \
    BEGIN_MESSAGE_MAP(ClassName, CDialog)                                                    \
    END_MESSAGE_MAP()

VASTREL_IMPLEMENT_ORIGIN_DIALOG(CViewportOriginDialog)
VASTREL_IMPLEMENT_ORIGIN_DIALOG(CWindowOriginDialog)
