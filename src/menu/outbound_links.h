#pragma once
// What leads out of the game: the store listing (rate us, more games), the privacy notice with
// its link to the full policy, and the in-house advert buttons. The addresses are the build's;
// a build without one hides the buttons that would open nothing.
#include <string>
#include <vector>

#include "engine/ref.h"

namespace hd {

class MenuSounds;
class Object;
class RectTransform;

class OutboundLinks {
public:
    explicit OutboundLinks(MenuSounds& sounds) : sounds_(sounds) {}

    // Wired in the scene.
    Ref<Object> privacy_panel;             // the privacy notice
    Ref<Object> privacy_link;              // its link out to the full policy
    Ref<RectTransform> privacy_close;      // its close button: centred when it stands alone
    std::vector<Ref<Object>> store_links;  // buttons that open the store address

    // The build's addresses; empty when it has none.
    static std::string store_address;    // rate us and more games
    static std::string privacy_address;  // the full privacy policy

    void hide_unset();  // the store buttons go without a store address
    void rate();
    void more_games();
    void open_notice();
    void follow_policy_link();
    void close_notice();
    void open_in_house(const std::string& url);

private:
    MenuSounds& sounds_;
};

}  // namespace hd
