#include "vastrel_view.h"

SHELL_IMPLEMENT_VIEW(CVastrelView)

BEGIN_MESSAGE_MAP(CVastrelView, CView)
END_MESSAGE_MAP()

CVastrelView::CVastrelView() = default;

// The figure comes with the view's own work; until then the view shows its background.
void CVastrelView::OnDraw(CDC*) {}
