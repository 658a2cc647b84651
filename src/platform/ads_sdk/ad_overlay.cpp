#include "platform/ads_sdk/ad_overlay.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "platform/ads_sdk/ad_formats.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/overlay_ui.h"

namespace hd::adsdk {

using namespace overlay;

namespace {

// The house creatives: the game's levels, its families and its daily gift.
struct Creative {
    const char* title;
    const char* body;
    const char* picture;
    Color band;
};
const Creative kCreatives[] = {
    {"Twenty busy days at home", "Kettle, laundry, baby, doorbell: clear every level before the clock runs out.", "menu_house_200", kBerry},
    {"Three families to play", "Pick the family you like and dress them for home, school and business.", "family1_portrait", kLeaf},
    {"A gift every day", "Come back each day for seven days of coins in the daily calendar.", "menu_coin_150", Color{0.86f, 0.58f, 0.20f, 1}},
};
constexpr int kCreativeCount = 3;

const char* kBannerLines[] = {"Homeday: the next level is waiting", "Dress your family in the store", "Your daily gift is ready",
                              "Beat the clock in every room", "Three families, one busy house"};

// Anchors of the SDK's positions, on the overlay canvas.
Place banner_place(AdPosition pos, AdSize size) {
    Vec2 s{size.width * AdOverlay::kDp, size.height * AdOverlay::kDp};
    Vec2 a;
    switch (pos) {
        case AdPosition::Top: a = {0.5f, 1}; break;
        case AdPosition::Bottom: a = {0.5f, 0}; break;
        case AdPosition::TopLeft: a = {0, 1}; break;
        case AdPosition::TopRight: a = {1, 1}; break;
        case AdPosition::BottomLeft: a = {0, 0}; break;
        case AdPosition::BottomRight: a = {1, 0}; break;
        case AdPosition::Center: a = {0.5f, 0.5f}; break;
    }
    return {a, a, a, {0, 0}, s};
}

void set_text(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.get(); p && p->text != s) p->SetText(s);
}

void set_active(const Ref<Object>& o, bool on) {
    if (Object* p = o.get(); p && p->activeSelf() != on) p->SetActive(on);
}

}  // namespace

void AdOverlay::clear() {
    root_ = nullptr;
    shown_id_ = 0;
    shown_count_ = -1;
}

void AdOverlay::build() {
    Object* root = canvas_root("Ad_Overlay", 1000);
    root_ = root;

    Object* strips = make(root, "Banners", fill());
    for (int i = 0; i < 7; ++i) {
        Object* b = make(strips, std::string("Banner_") + position_name(AdPosition(i)), {});
        image(b, kPaper);
        Object* band = make(b, "Band", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {24, 0}});
        image(band, kBerry);
        banner_text_[i] = text(make(b, "Text", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {14, 0}, {-50, -10}}), "", 30, kInk);
        Object* tag = make(b, "Ad", {{1, 1}, {1, 1}, {1, 1}, {-4, -4}, {44, 26}});
        image(tag, kInk);
        text(make(tag, "Label", fill()), "Ad", 20, kCream);
        b->SetActive(false);
        banners_[i] = b;
    }

    Object* full = make(root, "FullScreen", fill());
    image(full, kShade, "", true);  // covers the game: nothing beneath takes the pointer
    Object* card = make(full, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {1400, 820}});
    image(card, kPaper, "", true);
    card_ = card;
    image(make(card, "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}), kBerry);
    title_ = text(make(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-80, 130}}), "", 72, kCream);
    image(make(card, "Picture", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, -60}, {440, 440}}), Color{1, 1, 1, 1});
    body_ = text(make(card, "Body", {{0, 0}, {1, 1}, {0, 0.5f}, {580, -40}, {-660, -340}}), "", 50, kInk, TextAlignment::MiddleLeft);
    Object* cd = make(card, "Countdown", {{0, 0}, {0, 0}, {0, 0}, {40, 30}, {520, 90}});
    countdown_ = text(cd, "", 40, kInk, TextAlignment::MiddleLeft);
    text(make(card, "Sponsor", {{1, 0}, {1, 0}, {1, 0}, {-40, 30}, {520, 90}}), "Advert · Homeday", 34, kInk, TextAlignment::MiddleRight);
    Object* close = button(full, "Close", {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {260, 100}}, "Close", kInk,
                           [] { AdService::get().request_close(); });
    close_ = close;
    close_label_ = close->transform()->children()[0]->object()->GetComponent<Text>();
    Object* ask = make(full, "Ask", fill());
    image(ask, kShade, "", true);
    Object* q = make(ask, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 480}});
    image(q, kCream, "", true);
    text(make(q, "Question", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 220}}), "Close the video and give up your reward?", 54, kInk);
    button(q, "Keep", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-20, 50}, {420, 120}}, "Keep watching", kLeaf,
           [] { AdService::get().answer_close(false); });
    button(q, "GiveUp", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {20, 50}, {420, 120}}, "Give up reward", kBerry,
           [] { AdService::get().answer_close(true); });
    ask->SetActive(false);
    ask_ = ask;
    full->SetActive(false);
    full_ = full;

    Object* n = make(root, "Notice", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {900, 110}});
    image(n, kShade);
    notice_text_ = text(make(n, "Text", fill()), "", 44, kCream);
    n->SetActive(false);
    notice_ = n;
}

void AdOverlay::notice(const std::string& s, double seconds) {
    if (!root_) build();
    set_text(notice_text_, s);
    set_active(notice_, true);
    notice_until_ = AdService::get().now() + seconds;
}

void AdOverlay::sync(AdService& s) {
    // Nothing to draw: no objects are made, so scenes without adverts stay as they are.
    if (!root_) {
        if (!s.showing() && s.shown_banners().empty()) return;
        build();
    }
    sync_full_screen(s);
    sync_banners(s);
    if (notice_ && notice_->activeSelf() && s.now() >= notice_until_) notice_->SetActive(false);
}

void AdOverlay::sync_full_screen(AdService& s) {
    const FullScreen* f = s.showing();
    set_active(full_, f != nullptr);
    if (!f) return;
    if (f->id != shown_id_) {
        shown_id_ = f->id;
        const Creative& c = kCreatives[creative_++ % kCreativeCount];
        set_text(title_, c.title);
        set_text(body_, c.body);
        Object* card = card_.get();
        if (Transform* pic = card ? card->transform()->find("Picture") : nullptr) pic->object()->GetComponent<Image>()->SetPicture(c.picture);
        if (Transform* band = card ? card->transform()->find("Band") : nullptr) band->object()->GetComponent<Image>()->color = c.band;
    }
    const bool rewarded = f->format == AdFormat::Rewarded || f->format == AdFormat::RewardedInterstitial;
    const double played = s.now() - f->shown_at;
    if (rewarded) {
        int left = int(std::ceil(std::max(0.0, s.settings.rewarded_seconds - played) - 1e-6));
        set_text(countdown_, f->earned ? "Reward earned!" : "Reward in " + std::to_string(left) + " s");
    } else if (f->format == AdFormat::Interstitial && !s.close_offered()) {
        int left = int(std::ceil(std::max(0.0, s.settings.interstitial_close_after - played) - 1e-6));
        set_text(countdown_, "Close in " + std::to_string(left) + " s");
    } else {
        set_text(countdown_, "");
    }
    set_active(close_, s.close_offered() && !f->asking_to_leave);
    set_text(close_label_, f->format == AdFormat::AppOpen ? "Continue" : "Close");
    set_active(ask_, f->asking_to_leave);
}

void AdOverlay::sync_banners(AdService& s) {
    std::array<bool, 7> on{};
    for (auto& b : s.banners()) {
        int i = int(b->position());
        if (!b->loaded() || !b->visible() || on[i]) continue;
        on[i] = true;
        if (Object* o = banners_[i].get()) {
            if (!o->activeSelf()) {
                auto* rt = o->GetComponent<RectTransform>();
                Place p = banner_place(b->position(), b->size());
                rt->anchorMin = p.anchorMin;
                rt->anchorMax = p.anchorMax;
                rt->pivot = p.pivot;
                rt->sizeDelta = p.size;
                set_text(banner_text_[i], kBannerLines[i % 5]);
                if (Text* t = banner_text_[i].get()) t->fontSize = b->size().height > 100 ? 46 : 28;
                o->SetActive(true);
            }
        }
    }
    for (int i = 0; i < 7; ++i)
        if (!on[i]) set_active(banners_[i], false);
}

void show_notice(const std::string& text, double seconds) { AdService::get().overlay().notice(text, seconds); }

}  // namespace hd::adsdk
