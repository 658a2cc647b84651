#pragma once
// The UI: canvases, layout and hit testing.

namespace hd {

class UiSystem {
public:
    void layout();
};

}  // namespace hd
