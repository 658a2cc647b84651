#pragma once
// The splash scene's controller: first-run volumes, the advert manager and the analytics object
// switched on after fixed delays, then either the menu after a fixed wait (once the intro story
// has been skipped before) or the intro story with its skip button. Reached from the end of the
// level chain it types the week's closing page instead, then goes on to the menu. Leaving always goes through
// the loading overlay and a fixed wait before "Menu" loads.
#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class Animation;
class AudioSource;
class Object;
class Text;

class SplashScr : public Component {
public:
    static constexpr double kAdsManagerAfter = 3;
    static constexpr double kKestalAfter = 4;
    static constexpr double kPlayAnimAfter = 3;
    static constexpr double kLoadingOffAfter = 3.5;
    static constexpr double kSkipShownAfter = 5;
    static constexpr double kMenuAfter = 10.5;
    static constexpr double kFadeSeconds = 0.6;
    static constexpr double kTypingStep = 0.05;  // 20 characters a second, game time

    Ref<Object> fadedScreen;
    Ref<Object> intro_txt;  // carries the label the story is typed on
    Ref<Object> INTRO_OBJ;
    Ref<Object> Skipe_Btn;
    Ref<AudioSource> audiosource_typing;
    Ref<Object> loading_Panel;
    Ref<Animation> startSceneAnim;  // its events call intro_txt_Set, FadedScreen and OnClickSkip
    Ref<Object> AdsManager;         // may be left empty
    Ref<Object> Kestal;             // the analytics object; may be left empty

    void Start() override;
    // Until the intro has once been skipped, every launch starts both volumes at 0.5.
    void Sound_Set_Start();

    // Scheduled by name.
    void AdsManagerEnable();
    void KestalEnable();
    void PlayAnim();
    void LoadingPanelOff();
    void Skip_Delay();
    void StartMainMenu();
    void Delay();
    void PlayClosing();  // the week's closing page, the "Closing" clip of startSceneAnim

    // Called from the scene: the intro animation's events and the skip button.
    void intro_txt_Set(std::string info);
    void FadedScreen();
    void OnClickSkip();

    static void describe(Describe<SplashScr>& d);

private:
    Routine Typing(std::string page);

    Ref<Text> txt;
    std::string story;
};

}  // namespace hd
