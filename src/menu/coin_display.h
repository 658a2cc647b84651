#pragma once
// Every coin display of the menu, showing the saved balance.
namespace hd {

struct UI;

class CoinDisplay {
public:
    explicit CoinDisplay(const UI& ui) : ui_(ui) {}

    // An entry that fails ends the refresh; the ones after it keep their old text.
    void refresh();

private:
    const UI& ui_;
};

}  // namespace hd
