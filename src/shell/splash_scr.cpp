/*
 * Runs the splash scene as a set of timed calls that Start schedules by name, choosing one of
 * three paths: the closing page, straight to the menu, or the intro story. The loading panel
 * covers the scene from the first frame and is lifted only when there is something to watch. On
 * the story paths the animation's events drive the typed pages and the fades, and OnClickSkip
 * leads on to the menu. The saved demo flag decides which path later launches take.
 */
#include "shell/splash_scr.h"

#include "common/game_statics.h"
#include "common/guard.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene_manager.h"
#include "engine/ui/graphic.h"
#include "platform/device.h"
#include "save/access_options.h"
#include "save/prefab_data.h"

namespace hd {

namespace {

// Bytes of the UTF-8 character starting at s[i], so a typed page never shows half a letter.
size_t utf8_length(const std::string& s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length: 0xC3 shifted right by 5 is 0x6, so two bytes; 0xE2
    // shifted by 4 is 0xE, so three. A stray continuation byte counts as one, so typing still
    // advances.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end yields just the bytes that are left, so the index lands
    // exactly on the size.
    return i + n <= s.size() ? n : s.size() - i;
}

}  // namespace

void SplashScr::Sound_Set_Start() {
    if (Prefab_Data::Get_Demo() != 0) return;
    Prefab_Data::Sound_Set(0.5f);
    Prefab_Data::Music_Set(0.5f);
}

void SplashScr::Start() {
    AccessOptions::apply_globals();
    Sound_Set_Start();
    Invoke("AdsManagerEnable", kAdsManagerAfter);
    Invoke("KestalEnable", kKestalAfter);
    int demo = Prefab_Data::Get_Demo();
    need(loading_Panel, "SplashScr.loading_Panel").set_active(true);
    // Tested before the demo flag, because a player who has skipped the intro would otherwise be
    // sent to the menu without seeing the closing page. The flag is cleared at once so the next
    // visit to the splash takes the normal path.
    if (StoryState::closingPage) {
        StoryState::closingPage = false;
        Invoke("PlayClosing", kPlayAnimAfter);
        Invoke("LoadingPanelOff", kLoadingOffAfter);
        Invoke("Skip_Delay", kSkipShownAfter);
        return;
    }
    // The loading panel is not lifted on this path; it stays up for the whole 10.5 second wait.
    if (demo != 0) {
        Invoke("StartMainMenu", kMenuAfter);
        return;
    }
    device().set_keep_awake(true);
    // The clip starts at 3 seconds and the panel lifts at 3.5, so the animation is already moving
    // when it comes into view. The skip button follows at 5.
    Invoke("PlayAnim", kPlayAnimAfter);
    Invoke("LoadingPanelOff", kLoadingOffAfter);
    Invoke("Skip_Delay", kSkipShownAfter);
}

void SplashScr::AdsManagerEnable() {
    if (AdsManager) AdsManager->set_active(true);
}

void SplashScr::KestalEnable() {
    if (Kestal) Kestal->set_active(true);
}

void SplashScr::PlayAnim() { need(startSceneAnim, "SplashScr.startSceneAnim").play(); }

void SplashScr::PlayClosing() { need(startSceneAnim, "SplashScr.startSceneAnim").play("Closing"); }

void SplashScr::LoadingPanelOff() { need(loading_Panel, "SplashScr.loading_Panel").set_active(false); }

void SplashScr::Skip_Delay() { need(Skipe_Btn, "SplashScr.Skipe_Btn").set_active(true); }

void SplashScr::StartMainMenu() { Engine::get().scenes().load_scene("Menu"); }

void SplashScr::Delay() { need(fadedScreen, "SplashScr.fadedScreen").set_active(false); }

void SplashScr::intro_txt_Set(std::string info) {
    need(audiosource_typing, "SplashScr.audiosource_typing").play();
    need(INTRO_OBJ, "SplashScr.INTRO_OBJ").set_active(true);
    Object& holder = need(intro_txt, "SplashScr.intro_txt");
    Text& label = need(holder.get_component<Text>(), "the Text of SplashScr.intro_txt");
    label.set_text(std::move(info));
    txt = &label;
    // The story is read back from the label, so this has to happen before the label is emptied for
    // typing.
    story = label.text;
    label.set_text("");
    // An earlier page still typing goes on; the scene spaces its pages so they do not overlap.
    start_coroutine(Typing(story));
}

// The page is taken by value because the coroutine outlives the call that started it, and story
// may hold the next page by the time it resumes.
Routine SplashScr::Typing(std::string page) {
    for (size_t i = 0; i < page.size();) {
        size_t n = utf8_length(page, i);
        // The label is looked up again at each step, since it may have gone during the wait; the
        // remaining steps then pass without typing.
        if (Text* label = txt.get()) label->set_text(label->text + page.substr(i, n));
        i += n;
        co_await wait_seconds(kTypingStep);
    }
}

void SplashScr::FadedScreen() {
    need(fadedScreen, "SplashScr.fadedScreen").set_active(true);
    Invoke("Delay", kFadeSeconds);
}

void SplashScr::OnClickSkip() {
    // Saved before the wait, so quitting during it still counts as having skipped, and the next
    // launch goes to the menu.
    Prefab_Data::Set_Demo(1);
    Invoke("StartMainMenu", kMenuAfter);
    if (loading_Panel) loading_Panel->set_active(true);
}

void SplashScr::describe(Describe<SplashScr>& d) {
    d.base<Component>();
    d.field("fadedScreen", &SplashScr::fadedScreen).field("intro_txt", &SplashScr::intro_txt);
    d.field("INTRO_OBJ", &SplashScr::INTRO_OBJ).field("Skipe_Btn", &SplashScr::Skipe_Btn);
    d.field("audiosource_typing", &SplashScr::audiosource_typing).field("loading_Panel", &SplashScr::loading_Panel);
    d.field("startSceneAnim", &SplashScr::startSceneAnim);
    d.field("AdsManager", &SplashScr::AdsManager).field("Kestal", &SplashScr::Kestal);
    d.state("txt", &SplashScr::txt).state("story", &SplashScr::story);
    // Invoke uses these same strings, so a name changed here must change in the calls above as
    // well.
    d.op("AdsManagerEnable", &SplashScr::AdsManagerEnable).op("KestalEnable", &SplashScr::KestalEnable);
    d.op("PlayAnim", &SplashScr::PlayAnim).op("PlayClosing", &SplashScr::PlayClosing);
    d.op("LoadingPanelOff", &SplashScr::LoadingPanelOff);
    d.op("Skip_Delay", &SplashScr::Skip_Delay)
        .op("StartMainMenu", &SplashScr::StartMainMenu)
        .op("Delay", &SplashScr::Delay);
    d.op("intro_txt_Set", &SplashScr::intro_txt_Set).op("FadedScreen", &SplashScr::FadedScreen);
    d.op("OnClickSkip", &SplashScr::OnClickSkip);
    d.op("Sound_Set_Start", &SplashScr::Sound_Set_Start);
}

}  // namespace hd
