// The desktops the end-to-end cases run on: a bare X server of their own, or
// one with a window manager (fluxbox), started for each case and ended after it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "x_session.h"

namespace e2e {

struct Desktop {
    const char* name;
    bool managed;  // a window manager runs
};

inline void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.name;
}

class DesktopTest : public ::testing::TestWithParam<Desktop> {
protected:
    void SetUp() override {
        if (!ToolsPresent()) GTEST_SKIP() << "Xvfb, xdotool or ImageMagick's import is missing";
        if (GetParam().managed && !WindowManagerPresent()) GTEST_SKIP() << "fluxbox is missing";
        m_x = std::make_unique<XServer>();
        ASSERT_TRUE(m_x->running()) << "Xvfb did not start";
        if (GetParam().managed) {
            m_wm = std::make_unique<WindowManager>(*m_x);
            ASSERT_TRUE(m_wm->running()) << "fluxbox did not start";
        }
    }
    void TearDown() override {
        m_wm.reset();
        m_x.reset();
    }

    std::unique_ptr<XServer> m_x;
    std::unique_ptr<WindowManager> m_wm;
};

}  // namespace e2e
