/*
 * Draws what AdService reports: banner strips, a full-screen advert with its countdown, the
 * inspector and a short notice line. The objects are built once, hidden, when something first has
 * to appear; after that sync reads the service's state and shows, hides or rewrites them to match.
 * The advert's buttons change nothing on screen themselves: they pass the request to AdService,
 * and the next sync draws the outcome. The inspector and the notice are opened by direct calls,
 * but the notice relies on sync to take it down.
 */
#include "platform/ads_sdk/ad_overlay.h"

#include <cmath>
#include <cstdio>

#include "engine/object.h"
#include "engine/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "platform/ads_sdk/ad_formats.h"
#include "platform/ads_sdk/ad_service.h"
#include "platform/overlay_ui.h"

namespace hd::adsdk {

using namespace overlay;

namespace {

// The house creatives: the game's levels, its families and its daily gift, each telling only
// what the game has (a family is chosen whole: its clothes come with it).
struct Creative {
    const char* title;
    const char* body;
    const char* picture;
    Color band, tint;
};
const Color kGold{0.86f, 0.58f, 0.20f, 1};
const Creative kCreatives[] = {
    {"Twenty busy days at home", "Kettle, laundry, baby, doorbell: clear every level before the clock runs out.",
     "menu_house_200", kBerry, Color{0.80f, 0.42f, 0.36f, 1}},
    {"Three families to play", "Pick the family you like, each with its own clothes for home, school and the office.",
     "family1_portrait", kLeaf, Color{1, 1, 1, 1}},
    {"A gift every day", "Come back each day for seven days of gifts: coins, a new family, more levels.",
     "menu_coin_150", kGold, Color{1, 1, 1, 1}},
};
// Must match the number of entries in kCreatives, since the rotation in sync_full_screen wraps at
// it.
constexpr int kCreativeCount = 3;

// One line per banner placement, with the creative whose picture it wears.
struct BannerLine {
    const char* text;
    // An index into kCreatives, so 0 to 2.
    int creative;
};
// Indexed by the numeric value of AdPosition, like banners_, banner_icon_ and banner_text_; build
// reads seven entries, so a new position needs a line here and a larger count in the loops.
const BannerLine kBannerLines[] = {{"The next level is waiting", 0}, {"Pick your family", 1},
                                   {"Your daily gift is ready", 2},  {"Beat the clock at home", 0},
                                   {"Three families to play", 1},    {"Seven days of gifts", 2},
                                   {"A busy day begins", 0}};

// Anchors of the SDK's positions, on the overlay canvas.
Place banner_place(AdPosition pos, AdSize size) {
    // A banner's size is scaled by kDp into the units of the overlay canvas.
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
    // The same point serves as both anchors and as the pivot, so with a zero offset the banner
    // sits flush with its edge or corner: for Bottom, the middle of its lower edge lies on the
    // middle of the canvas's lower edge.
    return {a, a, a, {0, 0}, s};
}

// Writes only a text that differs, so repeated syncs leave an unchanged label alone; an empty
// reference is ignored.
void set_text(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.get(); p && p->text != s) p->set_text(s);
}

// Like set_text, acts only on a real change and ignores an empty reference.
void set_active(const Ref<Object>& o, bool on) {
    if (Object* p = o.get(); p && p->active_self() != on) p->set_active(on);
}

}  // namespace

// Forgets the root, so the next notice, inspector or advert builds the overlay again. Resetting
// the shown id lets an advert still on screen fill the new card, with the next creative in turn,
// because creative_ is not reset.
void AdOverlay::clear() {
    root_ = nullptr;
    shown_id_ = 0;
    shown_count_ = -1;
}

void AdOverlay::build() {
    Object* root = canvas_root("Ad_Overlay", 1000);
    root_ = root;
    // The notice line keeps to the middle of the room the banners leave along the bottom; the
    // banners, the advert and the inspector take the whole screen (the last two keep clear themselves).
    keep_clear(root, {900, 0});

    Object* strips = make(root, "Banners", fill());
    strips->get_component<RectTransform>()->whole_area = true;
    // The loop index is the AdPosition value, which sync_banners uses to find the strip again.
    for (int i = 0; i < 7; ++i) {
        // Each banner keeps its corner; the game's safe areas keep their contents clear of it.
        Object* b = make(strips, std::string("Banner_") + position_name(AdPosition(i)), {});
        b->add_component<ReservedArea>();
        image(b, kPaper);
        const Creative& c = kCreatives[kBannerLines[i].creative];
        image(make(b, "Band", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {16, 0}}), c.band);
        Image* icon = image(make(b, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {26, 0}, {64, 64}}), c.tint, c.picture);
        banner_icon_[i] = icon->object();
        // Starting at 100 and 150 narrower than the strip, the line ends 50 short of the right
        // edge, which leaves room for the tag: 44 wide and 4 from the edge.
        banner_text_[i] = text(make(b, "Text", {{0, 0}, {1, 1}, {0, 0.5f}, {100, 0}, {-150, -8}}), kBannerLines[i].text,
                               28, kInk, TextAlignment::MiddleLeft);
        Object* tag = make(b, "Ad", {{1, 1}, {1, 1}, {1, 1}, {-4, -4}, {44, 26}});
        image(tag, kInk);
        text(make(tag, "Label", fill()), "Ad", 20, kCream);
        b->set_active(false);
        banners_[i] = b;
    }

    // The advert covers the game, but its card and its Close button keep clear of the banners
    // shown: the block is the card with a margin beside it and a Close button's height above and below.
    Object* full = keep_clear(make(root, "FullScreen", fill()), {1480, 1080}, true);
    image(full, kShade, "", true);  // covers the game: nothing beneath takes the pointer
    // Inside the 1480 by 1080 block the card leaves 40 at each side and 150 above and below,
    // enough for the Close button's height of 100 and its offset of 40.
    Object* card = make(full, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1400, 780}});
    image(card, kPaper, "", true);
    card_ = card;
    // sync_full_screen finds "Band" and "Picture" by these names to dress the card, so a rename
    // here must be made there too.
    image(make(card, "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 150}}), kBerry);
    title_ = text(make(card, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-80, 130}}), "", 72, kCream);
    image(make(card, "Picture", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {90, -40}, {440, 440}}), Color{1, 1, 1, 1});
    // The picture ends at 90 + 440 = 530 and the body starts at 580. Both are 440 high (780 - 340
    // for the body) and centred 40 below the card's middle, clear of the band.
    body_ = text(make(card, "Body", {{0, 0}, {1, 1}, {0, 0.5f}, {580, -40}, {-660, -340}}), "", 50, kInk,
                 TextAlignment::MiddleLeft);
    Object* bar = make(card, "Progress", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 130}, {-80, 16}});
    image(bar, Color{0.35f, 0.18f, 0.10f, 0.2f});
    progress_ = image(make(bar, "Fill", fill()), kBerry);
    bar->set_active(false);
    progress_bar_ = bar;
    Object* cd = make(card, "Countdown", {{0, 0}, {0, 0}, {0, 0}, {40, 30}, {520, 90}});
    countdown_ = text(cd, "", 40, kInk, TextAlignment::MiddleLeft);
    text(make(card, "Sponsor", {{1, 0}, {1, 0}, {1, 0}, {-40, 30}, {520, 90}}), "Advert · Homeday", 34, kInk,
         TextAlignment::MiddleRight);
    Object* close = button(full, "Close", {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {260, 100}}, "Close", kInk,
                           [] { AdService::get().request_close(); });
    close_ = close;
    // Relies on button() making the label the first child of the button.
    close_label_ = close->transform()->children()[0]->object()->get_component<Text>();
    // A child of the advert, so it disappears with it. Its shade takes the pointer, so nothing
    // beneath can be pressed while the question stands.
    Object* ask = keep_clear(make(full, "Ask", fill()), {1000, 480}, true);
    image(ask, kShade, "", true);
    Object* q = make(ask, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 480}});
    image(q, kCream, "", true);
    text(make(q, "Question", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 220}}),
         "Close the video and give up your reward?", 54, kInk);
    // Keep has its pivot on the right edge and GiveUp on the left, 20 either side of the middle:
    // two buttons of 420 with a gap of 40, 880 of the card's 1000.
    button(q, "Keep", {{0.5f, 0}, {0.5f, 0}, {1, 0}, {-20, 50}, {420, 120}}, "Keep watching", kLeaf,
           [] { AdService::get().answer_close(false); });
    button(q, "GiveUp", {{0.5f, 0}, {0.5f, 0}, {0, 0}, {20, 50}, {420, 120}}, "Give up reward", kBerry,
           [] { AdService::get().answer_close(true); });
    ask->set_active(false);
    ask_ = ask;
    full->set_active(false);
    full_ = full;

    // A sibling of the advert, not its child, so it can open with no advert on screen.
    Object* ins = keep_clear(make(root, "Inspector", fill()), {1500, 900}, true);
    image(ins, kShade, "", true);
    Object* panel = make(ins, "Card", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1500, 900}});
    image(panel, kCream, "", true);
    image(make(panel, "Band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 110}}), kInk);
    text(make(panel, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-60, 100}}), "Ad inspector", 56, kCream);
    // 300 less than the panel's height leaves 150 at the top, below the band of 110, and 150 at
    // the bottom, where Close takes 40 + 110.
    inspector_text_ = text(make(panel, "State", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -300}}), "", 34, kInk,
                           TextAlignment::UpperLeft);
    button(panel, "Close", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {360, 110}}, "Close", kInk, [this] {
        set_active(inspector_, false);
        // Moved out before the call, so one opening reports its closing at most once. A moved-from
        // function is in an unspecified state, hence the explicit null after it.
        if (auto closed = std::move(inspector_closed_)) closed();
        inspector_closed_ = nullptr;
    });
    ins->set_active(false);
    inspector_ = ins;

    Object* n = make(root, "Notice", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 200}, {900, 110}});
    image(n, kShade);
    notice_text_ = text(make(n, "Text", fill()), "", 44, kCream);
    n->set_active(false);
    notice_ = n;
}

// A new notice replaces the text of the one showing and restarts its time, even with a shorter
// one. The end is set on the service's clock, which sync compares against.
void AdOverlay::notice(const std::string& s, double seconds) {
    if (!root_) build();
    set_text(notice_text_, s);
    set_active(notice_, true);
    notice_until_ = AdService::get().now() + seconds;
}

void AdOverlay::open_inspector(std::function<void()> closed) {
    if (!root_) build();
    inspector_closed_ = std::move(closed);
    set_active(inspector_, true);
    // Fills the text at once, so the panel does not open empty or with the state of its last
    // opening.
    sync_inspector(AdService::get());
}

// Also false before the overlay has been built.
bool AdOverlay::inspector_open() const { return inspector_ && inspector_->active_self(); }

// Composes the whole report again on each call; set_text then drops it if nothing has changed.
void AdOverlay::sync_inspector(AdService& s) {
    std::string t = std::string("SDK initialised: ") + (s.sdk_initialized ? "yes" : "no") + "\n";
    char line[160];
    std::snprintf(line, sizeof line,
                  "Network: fill %.2f, latency %.2f s, load failures %s, show failures %s, cap %.0f s\n",
                  s.settings.fill, s.settings.latency, s.settings.fail_load ? "on" : "off",
                  s.settings.fail_show ? "on" : "off", s.settings.cap_seconds);
    t += line;
    const FullScreen* f = s.showing();
    t += std::string("On screen: ") +
         (f ? format_name(f->format) + std::string(" (") + f->unit + ")" : std::string("nothing")) + "\n";
    // Lists banners that are hidden or not loaded too, since their state is what the report is
    // for.
    for (auto& b : s.banners()) {
        std::snprintf(line, sizeof line, "Banner %s %dx%d, %s: %s, %s\n", position_name(b->position()), b->size().width,
                      b->size().height, b->unit().c_str(), b->loaded() ? "loaded" : "not loaded",
                      b->visible() ? "shown" : "hidden");
        t += line;
    }
    set_text(inspector_text_, t);
}

void AdOverlay::sync(AdService& s) {
    // Nothing to draw: no objects are made, so scenes without adverts stay as they are.
    if (!root_) {
        if (!s.showing() && s.shown_banners().empty()) return;
        build();
    }
    // Once the root exists, the steps below run even with nothing to show, because they are also
    // what hides an advert or a banner that has gone.
    if (inspector_open()) sync_inspector(s);
    sync_full_screen(s);
    sync_banners(s);
    if (notice_ && notice_->active_self() && s.now() >= notice_until_) notice_->set_active(false);
}

void AdOverlay::sync_full_screen(AdService& s) {
    const FullScreen* f = s.showing();
    set_active(full_, f != nullptr);
    if (!f) return;
    // The creative is chosen once per advert id and stays for as long as that advert is up. The
    // choice goes round: after the third creative comes the first again.
    if (f->id != shown_id_) {
        shown_id_ = f->id;
        const Creative& c = kCreatives[creative_++ % kCreativeCount];
        set_text(title_, c.title);
        set_text(body_, c.body);
        Object* card = card_.get();
        if (Transform* pic = card ? card->transform()->find("Picture") : nullptr) {
            Image* im = pic->object()->get_component<Image>();
            im->set_picture(c.picture);
            im->color = c.tint;
        }
        if (Transform* band = card ? card->transform()->find("Band") : nullptr)
            band->object()->get_component<Image>()->color = c.band;
        if (Image* p = progress_.get()) p->color = c.band;
    }
    const bool rewarded = f->format == AdFormat::Rewarded || f->format == AdFormat::RewardedInterstitial;
    const double played = s.now() - f->shown_at;
    set_active(progress_bar_, rewarded);
    if (Image* p = progress_.get(); p && rewarded) {
        // The floor keeps a zero duration from dividing by zero. With a duration of 15 s, 6 s
        // played fill 0.4 of the bar; an earned reward fills it whatever the clock says.
        const double total = std::max(1e-6, s.settings.rewarded_seconds);
        p->set_fill(f->earned ? 1.0f : float(std::min(1.0, played / total)));
    }
    if (rewarded) {
        // Rounds up, so 2.4 s left reads 3. The small subtraction absorbs rounding noise:
        // 3.0000001 reads 3 instead of jumping to 4. "Reward earned!" waits for the service's
        // flag, not for the countdown to reach 0.
        int left = int(std::ceil(std::max(0.0, s.settings.rewarded_seconds - played) - 1e-6));
        set_text(countdown_, f->earned ? "Reward earned!" : "Reward in " + std::to_string(left) + " s");
    } else if (f->format == AdFormat::Interstitial && !s.close_offered()) {
        int left = int(std::ceil(std::max(0.0, s.settings.interstitial_close_after - played) - 1e-6));
        set_text(countdown_, "Close in " + std::to_string(left) + " s");
    } else {
        // An app-open advert, or an interstitial that can already be closed, has nothing to count
        // down.
        set_text(countdown_, "");
    }
    // Close gives way while the question is up, leaving its two answers as the only choices.
    set_active(close_, s.close_offered() && !f->asking_to_leave);
    set_text(close_label_, f->format == AdFormat::AppOpen ? "Continue" : "Close");
    set_active(ask_, f->asking_to_leave);
}

void AdOverlay::sync_banners(AdService& s) {
    std::array<bool, 7> on{};
    for (auto& b : s.banners()) {
        int i = int(b->position());
        // The first loaded and visible banner at a position takes the strip; later ones at the
        // same position are passed over.
        if (!b->loaded() || !b->visible() || on[i]) continue;
        on[i] = true;
        if (Object* o = banners_[i].get()) {
            // Layout is done only as the strip goes from hidden to shown, and before it is
            // activated, so it appears already in place.
            if (!o->active_self()) {
                auto* rt = o->get_component<RectTransform>();
                Place p = banner_place(b->position(), b->size());
                rt->anchor_min = p.anchor_min;
                rt->anchor_max = p.anchor_max;
                rt->pivot = p.pivot;
                rt->size_delta = p.size;
                // The rectangle has room for a larger picture and a larger line.
                const bool large = b->size().height > 100;
                if (Text* t = banner_text_[i].get()) t->font_size = large ? 46 : 28;
                if (Object* icon = banner_icon_[i].get())
                    icon->get_component<RectTransform>()->size_delta = large ? Vec2{120, 120} : Vec2{64, 64};
                if (RectTransform* t =
                        banner_text_[i] ? banner_text_[i]->object()->get_component<RectTransform>() : nullptr) {
                    // The icon starts at 26, so it ends at 90 when 64 wide and at 146 when 120
                    // wide; the line starts just after it, at 100 or 160.
                    t->anchored_position = {large ? 160.f : 100.f, 0};
                    t->size_delta = {large ? -200.f : -150.f, -8};
                }
                o->set_active(true);
            }
        }
    }
    for (int i = 0; i < 7; ++i)
        if (!on[i]) set_active(banners_[i], false);
}

// Lets code outside the overlay post a notice without holding the service; the overlay is built if
// this is its first use.
void show_notice(const std::string& text, double seconds) { AdService::get().overlay().notice(text, seconds); }

}  // namespace hd::adsdk
