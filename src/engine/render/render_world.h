#pragma once
// The render model: cameras, mesh renderers, materials, lights. The front end draws it.
#include <functional>

namespace hd {

class RenderWorld {
public:
    std::function<void()> draw;  // set by a front end that draws; headless leaves it empty
};

}  // namespace hd
