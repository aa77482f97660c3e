// The five views drawn in-process a thousand times in every state their
// mouse and menu handlers reach: no paint may leave a GDI object behind.
#include <gtest/gtest.h>

#include <afxwin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "brunvik_view.h"
#include "dorvane_view.h"
#include "gdi/surface.h"
#include "gdi/surface_dc.h"
#include "ostrelan_view.h"
#include "pellorin_view.h"
#include "wendlow_view.h"

namespace {

using gdisuite::gdi::LiveObjectCount;

// The views' handlers are protected, as the framework calls them; these
// expose them to the test. Without a window their invalidation and default
// processing have nothing to act on.
struct PellorinProbe : CPellorinView {
    void Toggle() { OnLButtonDown(0, CPoint(10, 10)); }
};
struct BrunvikProbe : CBrunvikView {
    void Left() { OnLButtonDown(0, CPoint(10, 10)); }
    void Right() { OnRButtonDown(0, CPoint(10, 10)); }
};
struct DorvaneProbe : CDorvaneView {
    void Left() { OnLButtonDown(0, CPoint(10, 10)); }
    void Right() { OnRButtonDown(0, CPoint(10, 10)); }
};
struct OstrelanProbe : COstrelanView {
    void Next() { OnLButtonDown(0, CPoint(10, 10)); }
};
struct WendlowProbe : CWendlowView {
    void Size(int cx, int cy) { OnSize(SIZE_RESTORED, cx, cy); }
    void Anisotropic() { OnModeAnisotropic(); }
    void Isotropic() { OnModeIsotropic(); }
};

// A paint context on an in-memory surface, as the view skeleton passes one.
class PaintTarget {
public:
    PaintTarget() : m_surface(760, 530), m_hdc(gdisuite::gdi::CreateSurfaceDC(m_surface, POINT{0, 0}, nullptr)) {
        m_dc.Attach(m_hdc);
    }
    ~PaintTarget() {
        m_dc.Detach();
        DeleteDC(m_hdc);
    }
    CDC* dc() { return &m_dc; }

private:
    gdisuite::gdi::Surface m_surface;
    HDC m_hdc;
    CDC m_dc;
};

// Paints `view` in each state that `steps` moves it to, a thousand paints in all.
template <typename View>
void ExpectNoLeak(View& view, const std::vector<std::function<void(View&)>>& steps) {
    PaintTarget target;
    view.OnDraw(target.dc());  // first-use allocations of the engine happen here
    const int before = LiveObjectCount();
    for (int paint = 0; paint < 1000; ++paint) {
        steps[static_cast<std::size_t>(paint) % steps.size()](view);
        const int saved = SaveDC(*target.dc());
        view.OnDraw(target.dc());
        RestoreDC(*target.dc(), saved);  // every paint starts from the default state
    }
    EXPECT_EQ(LiveObjectCount(), before);
}

TEST(GdiLeaks, PellorinWithAndWithoutBars) {
    PellorinProbe view;
    ExpectNoLeak<PellorinProbe>(view, {[](PellorinProbe& v) { v.Toggle(); }});
}

TEST(GdiLeaks, BrunvikInAllTenDisplays) {
    BrunvikProbe view;
    ExpectNoLeak<BrunvikProbe>(view, {[](BrunvikProbe& v) { v.Left(); }, [](BrunvikProbe& v) { v.Left(); },
                                      [](BrunvikProbe& v) { v.Left(); }, [](BrunvikProbe& v) { v.Left(); },
                                      [](BrunvikProbe& v) { v.Left(); }, [](BrunvikProbe& v) { v.Right(); }});
}

TEST(GdiLeaks, DorvaneInAllFourDisplays) {
    DorvaneProbe view;
    ExpectNoLeak<DorvaneProbe>(view, {[](DorvaneProbe& v) { v.Left(); }, [](DorvaneProbe& v) { v.Right(); }});
}

TEST(GdiLeaks, OstrelanInAllThreeModes) {
    OstrelanProbe view;
    ExpectNoLeak<OstrelanProbe>(view, {[](OstrelanProbe& v) { v.Next(); }});
}

TEST(GdiLeaks, WendlowInBothModesAndAnySize) {
    WendlowProbe view;
    ExpectNoLeak<WendlowProbe>(view, {[](WendlowProbe& v) { v.Size(600, 400); },
                                      [](WendlowProbe& v) { v.Anisotropic(); }, [](WendlowProbe& v) { v.Size(0, 0); },
                                      [](WendlowProbe& v) { v.Size(1, 3); }, [](WendlowProbe& v) { v.Isotropic(); }});
}

}  // namespace
