// The About box every program shows from Help: its lines as they must read,
// found in a picture of the box.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/bmp_image.h"
#include "support/program_run.h"
#include "support/reference_text.h"

namespace programs_test {

// Opens the About box of the program called `name`, photographs it and closes it.
inline std::string AboutBoxScript(const std::string& name) {
    return "menu Help \"About " + name + "...\"\nscreenshot about.bmp active\nkey Escape\n";
}

// Each line of the box once, in the dialog font; the author line only where
// the program has one.
inline void ExpectAboutBoxLines(const ProgramRun& run, const std::string& name, bool authorLine) {
    ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
    const BmpImage box = BmpImage::Load(run.file("about.bmp"));
    const ReferenceFont& font = ReferenceFont::Dialog();
    for (const std::string& line : {name + " Version 1.0", std::string("Copyright (C) 2026 GDI Suite team")})
        EXPECT_EQ(FindText(box, line, font).size(), 1u) << '"' << line << '"';
    EXPECT_EQ(FindText(box, "By the Suite team", font).size(), authorLine ? 1u : 0u) << "the author line";
}

}  // namespace programs_test
