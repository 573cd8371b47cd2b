#pragma once
// What the degrees window asks of the two windows shown over it: the pop-up region map and
// the cut-off marks and weightings window. Each installs its part when it is created.
// Until then the map does not come up, and the cut-off and weighting buttons say that the
// section is not available yet.
#include <functional>

namespace tavrino {

struct DegreeWindowHooks {
    // Form7 shown with MapBitmap drawn again over its map and its star timer started.
    std::function<void()> showStarMap;
    // Form7 hidden and its star timer stopped.
    std::function<void()> hideStarMap;
    // Form6 shown with its cut-off panel (ShowCutoffPanel) or its weighting panel
    // (ShowWeightingPanel).
    std::function<void()> showCutoffPanel;
    std::function<void()> showWeightingPanel;
};

DegreeWindowHooks& degreeWindowHooks();

}  // namespace tavrino
