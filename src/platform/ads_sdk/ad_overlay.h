#pragma once
// How our house adverts look: an overlay canvas above every scene's UI, with the banner strips
// at their anchored positions, the full-screen advert (countdown, close button, the give-up
// question of a rewarded advert) and a short notice line. It follows AdService every frame.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/rect.h"

#include "engine/ref.h"

namespace hd {
class Object;
class Text;
class Image;
}  // namespace hd

namespace hd::adsdk {

class AdService;

class AdOverlay {
public:
    void sync(AdService& s);
    void clear();  // forget the objects (they die with their engine)
    // A line for the player at the bottom of the screen, for `seconds` of real time.
    void notice(const std::string& text, double seconds);
    // The ad inspector over everything else; `closed` runs when the player closes it.
    void open_inspector(std::function<void()> closed);
    bool inspector_open() const;
    static constexpr float kDp = 1.6f;  // reference pixels per density-independent unit

private:
    void build();
    void sync_full_screen(AdService& s);
    void sync_banners(AdService& s);
    void sync_inspector(AdService& s);
    Ref<Object> root_, full_, card_, close_, ask_, notice_, progress_bar_;
    Ref<Image> progress_;
    Ref<Object> inspector_;
    Ref<Text> inspector_text_;
    std::function<void()> inspector_closed_;
    Ref<Text> title_, body_, countdown_, close_label_, notice_text_;
    std::array<Ref<Object>, 7> banners_;
    std::array<Ref<Text>, 7> banner_text_;
    std::array<Ref<Object>, 7> banner_icon_;
    long shown_id_ = 0;
    int shown_count_ = -1;
    double notice_until_ = 0;
    int creative_ = 0;
};

// The player's notice on the advert overlay ("No video available right now").
void show_notice(const std::string& text, double seconds = 2.5);
constexpr const char* kNoVideoNotice = "No video available right now";
constexpr const char* kLoadingNotice = "The video is loading, try again in a moment";

}  // namespace hd::adsdk
