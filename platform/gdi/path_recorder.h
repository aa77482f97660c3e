// While a path is open (BeginPath .. EndPath) the drawing calls record their
// figures here, in device coordinates, instead of drawing.
#pragma once

#include <vector>

#include "gdi/dc.h"

namespace gdisuite::gdi {

inline bool Recording(const DcState& dc) {
    return dc.attr.path.phase == PathState::Phase::Open;
}

// MoveToEx: the next line starts a new figure here.
void PathMoveTo(DcState& dc, DevicePoint to);
// LineTo and friends: continues the open figure from `from` (the current position).
void PathLineTo(DcState& dc, DevicePoint from, DevicePoint to);
// A closed shape (Polygon, Rectangle, Ellipse) as its own figure.
void PathAddClosed(DcState& dc, std::vector<DevicePoint> points);
// An open run of lines (Polyline) as its own figure.
void PathAddOpen(DcState& dc, std::vector<DevicePoint> points);

}  // namespace gdisuite::gdi
