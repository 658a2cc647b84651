#pragma once
// What stands in front of the game and holds it, as a phone puts a game behind a full-screen
// advert: while any holder says so, the engine's frame runs none of the scenes' passes and the
// game's clocks stand. Process-wide, like the main-thread queue, so a layer registers once.
// Main thread only.
#include <functional>
#include <vector>

namespace hd {

class GameHold {
public:
    static GameHold& get();
    int add(std::function<bool()> holding);
    void remove(int id);
    bool held() const;

private:
    struct Holder {
        int id;
        std::function<bool()> holding;
    };
    std::vector<Holder> holders_;
    int next_ = 1;
};

}  // namespace hd
