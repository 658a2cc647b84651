#pragma once
// The family panel: three families, each eight textures the characters' shared materials wear.
// Family 0 is always open; 1 and 2 open for good with coins, with rewarded adverts or by the
// daily gift. The player browses the slots, and SELECT saves the one in view and dresses the
// materials. The family in view is MenuScript::Family.
#include <vector>

namespace hd {

class CoinDisplay;
class MenuSounds;
struct Family_Texture;
struct UI;

class FamilyPanel {
public:
    FamilyPanel(const UI& ui, std::vector<Family_Texture>& textures, MenuSounds& sounds, CoinDisplay& coins)
        : ui_(ui),
          textures_(textures),
          sounds_(sounds),
          coins_(coins) {}

    void restore_choice();          // the saved family in view, highlighted and worn
    void show_locks();              // each slot's lock icon, colour and caption
    void enlarge_slot(int family);  // that slot drawn larger, the others at their size
    void shine(int family);         // that slot's highlight on, the others off
    void show_buttons();            // select for an open family; price, coin and advert buttons for a locked one
    void show_price();
    void view(int family);
    void next();
    void prev();
    void choose();
    void dress(int family);  // the shared materials wear that family's textures
    void buy_with_coins();
    void ask_for_advert();
    // A paid-out advert counts towards the family in view when it pays, not the one viewed when
    // it was asked for.
    void count_advert();
    void count_advert_towards(int family);
    // A family given away elsewhere (the daily gift) is opened for good and put in view, whether
    // or not a panel shows it.
    static void give(int family);
    // The panel shows the given family, open, with its SELECT button: what the panel shows is what
    // its buttons act on. A panel that cannot be refreshed never takes the gift back.
    void show_gift(int family);

private:
    void show_counter(int family);

    const UI& ui_;
    std::vector<Family_Texture>& textures_;
    MenuSounds& sounds_;
    CoinDisplay& coins_;
};

}  // namespace hd
