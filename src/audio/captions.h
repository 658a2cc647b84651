#pragma once
// Captions for the sounds that carry meaning: while a captioned cue plays, its line shows in
// a strip at the bottom of the screen. The scene lists which clips are captioned and with what
// words; the player's access options switch them on (on by default with the sound off).
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"

namespace hd {

class AudioClip;
class Object;
class Text;

struct CaptionLine {
    std::string clip;  // the clip's name
    std::string text;  // what the strip says while it plays

    static void describe(Describe<CaptionLine>& d);
};

class Captions : public Component {
public:
    static Ref<Captions> instance;  // the live strip, told by the clip bank what starts

    std::vector<CaptionLine> lines;
    Ref<Object> box;  // the strip, shown while a captioned cue plays
    Ref<Text> label;  // the words on it
    bool on = false;  // from the access options at start

    void Start() override;
    void Update() override;  // ends the lines whose cue has finished
    void OnDestroy() override;

    // A one-shot of `clip` started: its line shows for as long as it plays.
    static void heard(const AudioClip& clip);

    static void describe(Describe<Captions>& d);

private:
    struct Showing {
        std::string text;
        double until = 0;  // real time: sounds play on through a pause
    };
    void show(const std::string& text, double seconds);
    void refresh();
    std::vector<Showing> showing_;
};

}  // namespace hd
