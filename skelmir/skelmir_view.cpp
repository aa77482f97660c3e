#include "skelmir_view.h"

SHELL_IMPLEMENT_VIEW(CSkelmirView)

BEGIN_MESSAGE_MAP(CSkelmirView, CView)
END_MESSAGE_MAP()

CSkelmirView::CSkelmirView() = default;

// The figure comes with the view's own work; until then the view shows its background.
void CSkelmirView::OnDraw(CDC*) {}
