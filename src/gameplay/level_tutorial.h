#pragma once
// The in-level tutorial, taught once per installation (its progress is saved): the movement
// step with the joystick demonstration, the look step, and in the first level the hints where
// the pick and door buttons are. It hears the player's controller walk and look.
namespace hd {

class GameManager;

class LevelTutorial {
public:
    explicit LevelTutorial(GameManager& gm) : gm_(gm) {}

    void Demo();
    void wait_next();
    void one_function();
    void Tutorial2();
    void Delay();
    void two_function();
    void pick_show_Demo();
    void Door_show_Demo();

    // Set once, at registration, for whichever controller is live (PlayerReports).
    static void listen_to_player();

private:
    GameManager& gm_;
};

}  // namespace hd
