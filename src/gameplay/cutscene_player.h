#pragma once
// The level's cutscenes on the cutscene camera: playing the next one, its normal end (which
// completes the level when the clip raised the completion), the skip, and the screen fade the
// clips ask for.
namespace hd {

class GameManager;

class CutscenePlayer {
public:
    explicit CutscenePlayer(GameManager& gm) : gm_(gm) {}

    void CutScene_Show();
    void hide_CutSCene();
    void End_CutScene();
    void Fade_Screen();

private:
    // The player and the level's own content, shown again after a cutscene.
    void back_to_play();

    GameManager& gm_;
};

}  // namespace hd
