#include "menu/outbound_links.h"

#include "engine/log.h"
#include "engine/ui/rect_transform.h"
#include "menu/menu_sounds.h"
#include "menu/menu_steps.h"
#include "platform/device.h"

namespace hd {

using namespace menu;

namespace {
constexpr float kCloseBesideLink = 260;  // the close button's x beside the link (the generator's layout)

// `setting` names the build setting that gives the address, for a build without one.
void open_address(const char* op, const std::string& url, const char* setting = nullptr) {
    if (url.empty()) {
        Log::warning(std::string("MenuScript.") + op + ": this build has no address to open" +
                     (setting ? std::string(" (the build setting ") + setting + " is empty)" : std::string()));
        return;
    }
    if (!device().open_url(url)) Log::warning(std::string("MenuScript.") + op + ": could not open \"" + url + "\"");
}
}  // namespace

void OutboundLinks::hide_unset() {
    for (size_t i = 0; i < store_links.size(); ++i)
        need_at(store_links, int(i), "storeLinks").set_active(!store_address.empty());
}

void OutboundLinks::rate() {
    sounds_.click();
    open_address("Rate_Function", store_address, "HOMEDAY_STORE_URL");
}

void OutboundLinks::more_games() {
    sounds_.click();
    open_address("More_Function", store_address, "HOMEDAY_STORE_URL");
}

// The notice is the game's own text, so it opens whether or not the build has an address; the
// link out to the full policy shows only when there is one.
void OutboundLinks::open_notice() {
    sounds_.click();
    set_active(privacy_panel, true, "privacyPanel");
    const bool linked = !privacy_address.empty();
    set_active(privacy_link, linked, "privacyLink");
    // Beside the link, or alone in the middle.
    RectTransform& close = need(privacy_close, "privacyClose");
    close.anchored_position.x = linked ? kCloseBesideLink : 0;
}

void OutboundLinks::follow_policy_link() {
    sounds_.click();
    open_address("Policy_Link", privacy_address, "HOMEDAY_PRIVACY_URL");
}

void OutboundLinks::close_notice() {
    sounds_.click();
    set_active(privacy_panel, false, "privacyPanel");
}

void OutboundLinks::open_in_house(const std::string& url) { open_address("Inhouse_Ads", url); }

// Build settings (CMake cache variables of the same names); a build without them has none.
#ifndef HOMEDAY_STORE_URL
#define HOMEDAY_STORE_URL ""
#endif
#ifndef HOMEDAY_PRIVACY_URL
#define HOMEDAY_PRIVACY_URL ""
#endif
std::string OutboundLinks::store_address = HOMEDAY_STORE_URL;
std::string OutboundLinks::privacy_address = HOMEDAY_PRIVACY_URL;

}  // namespace hd
