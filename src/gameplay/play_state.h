#pragma once
// Where the level stands, for the components that follow it from beside the controller (the
// interaction ray, the guidance, the objective mark): read here, never written, so none of them
// reaches into the controller's own switches. Each asks the live controller for it
// (`GameManager::instance->state()`), so a reloaded scene is followed without anyone being told.
namespace hd {

class GameManager;
class Object;

class PlayState {
public:
    explicit PlayState(const GameManager& gm) : gm_(gm) {}

    bool clock_runs() const;        // the countdown runs: she is in play
    bool cutscene_on() const;       // a cutscene is on screen
    bool completed() const;         // the ending has completed the level; its completion not yet paid
    int level() const;              // the level index being played
    Object* level_content() const;  // that level's own content, null when the scene has none

private:
    const GameManager& gm_;
};

}  // namespace hd
