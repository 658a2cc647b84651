#pragma once
// The first-run walkthrough: one hint per step from the main panel through the family and mode
// panels to the first level chosen, with the coin and second-mode hints beside them. Once the
// first level is chosen it is over for good, and the hints are never touched again.
namespace hd {

struct UI;

class MenuWalkthrough {
public:
    // The steps the panels ask for, in the order a new player meets them.
    enum Step { MainMenu = 0, Family = 1, Mode = 2, LevelSelection = 3, LevelChosen = 4 };

    explicit MenuWalkthrough(const UI& ui) : ui_(ui) {}

    void show(int step);  // any other number hides the four step hints

private:
    const UI& ui_;
};

}  // namespace hd
