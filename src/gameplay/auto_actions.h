#pragma once
// The automatic door and pick of the first levels, through the interaction ray on the player's
// camera (her first child's first child).
namespace hd {

class GameManager;

class AutoActions {
public:
    explicit AutoActions(GameManager& gm) : gm_(gm) {}

    void AutoDoorOpen();
    void AutoPick();

private:
    GameManager& gm_;
};

}  // namespace hd
