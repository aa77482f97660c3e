#include "quombit_view.h"

SHELL_IMPLEMENT_VIEW(CQuombitView)

BEGIN_MESSAGE_MAP(CQuombitView, CView)
END_MESSAGE_MAP()

CQuombitView::CQuombitView() = default;

// The figure comes with the view's own work; until then the view shows its background.
void CQuombitView::OnDraw(CDC*) {}
