// One tab of a tab control and how it meets a program's TCITEMA / TCITEMW:
// the members the mask names, and the application data of the size that
// TCM_SETITEMEXTRA chose in place of lParam.
#pragma once

#include <commctrl.h>

#include <cstddef>
#include <string>
#include <vector>

namespace gdisuite::user {

struct TabItem {
    std::string text;
    DWORD state = 0;  // TCIS_ bits
    int image = -1;
    std::vector<unsigned char> data;  // the application's, as long as the item extra
};

// Takes the members that `in.mask` names into `tab`; the data is read from where lParam starts.
void ReadItem(const TCITEMA& in, std::size_t extra, TabItem& tab);
void ReadItem(const TCITEMW& in, std::size_t extra, TabItem& tab);
// Gives the members that `out.mask` names; `state` is the tab's state as shown (its own bits
// with any the control adds).
void WriteItem(const TabItem& tab, DWORD state, std::size_t extra, TCITEMA& out);
void WriteItem(const TabItem& tab, DWORD state, std::size_t extra, TCITEMW& out);

}  // namespace gdisuite::user
