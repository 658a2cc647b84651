#pragma once
// A level the scene holds no playable data for. Rather than start a level that would leave the
// player on the cutscene camera's view with no way out, the scene says so on the instructions
// panel and goes back to the menu.
#include <string>
#include <vector>

namespace hd {

class GameManager;

class LevelCheck {
public:
    explicit LevelCheck(GameManager& gm) : gm_(gm) {}

    // What the scene lacks to play the current level (empty when it can be played).
    std::vector<std::string> missing_level_data() const;
    // One log line, a message on the instructions panel, then the menu when it closes.
    void refuse_level(const std::vector<std::string>& missing);
    void leave_unplayable();
    bool unplayable() const { return unplayable_; }

private:
    GameManager& gm_;
    bool unplayable_ = false;
};

}  // namespace hd
