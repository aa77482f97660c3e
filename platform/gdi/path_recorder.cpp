/*
 * Appends points to the figures of the DC's path, where the closed flag of the last figure decides
 * whether a line extends it or starts another.
 */
#include "gdi/path_recorder.h"

namespace gdisuite::gdi {

void PathMoveTo(DcState& dc, DevicePoint to) {
    auto& figures = dc.attr.path.figures;
    // Successive moves overwrite the lone start point instead of piling up one-point figures.
    if (!figures.empty() && !figures.back().closed && figures.back().points.size() == 1)
        figures.back().points[0] = to;
    else
        figures.push_back({{to}, false});
}

void PathLineTo(DcState& dc, DevicePoint from, DevicePoint to) {
    auto& figures = dc.attr.path.figures;
    if (figures.empty() || figures.back().closed) figures.push_back({{from}, false});
    figures.back().points.push_back(to);
}

void PathAddClosed(DcState& dc, std::vector<DevicePoint> points) {
    // Skipping empty lists keeps at least one point in each figure.
    if (!points.empty()) dc.attr.path.figures.push_back({std::move(points), true});
}

void PathAddOpen(DcState& dc, std::vector<DevicePoint> points) {
    if (!points.empty()) dc.attr.path.figures.push_back({std::move(points), false});
}

}  // namespace gdisuite::gdi
