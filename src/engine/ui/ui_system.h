#pragma once
// The UI: lays out the canvases' trees, finds the topmost element under a pointer and routes
// pointers to the widget they pressed. Screen pixels count from the bottom-left corner, +Y up.
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "../ref.h"
#include "rect.h"

namespace hd {

class Object;
class Canvas;
class Graphic;
class RectTransform;
class ReservedArea;
class UiBehaviour;
struct UiParts;

// One laid-out element; the list is in draw order, so later entries lie on top.
struct UiNode {
    Object* object = nullptr;
    Frame frame;
    Rect clip;                       // the enclosing scroll views' rectangles
    float alpha = 1;                 // the enclosing groups' opacity
    Graphic* graphic = nullptr;      // enabled image or text, if any
    UiBehaviour* handler = nullptr;  // enabled component that takes the pointer, if any
    int parent = -1;                 // index of the parent's entry
    bool raycast = false;            // takes the pointer over its rectangle
    const Canvas* canvas = nullptr;
};

class UiSystem {
public:
    UiSystem();
    ~UiSystem();

    float text_scale = 1;  // every label's size, times this, as far as its box allows

    // Rebuilds the draw list from the enabled canvases.
    void layout();
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // Drops the draw list, whose entries point at objects that are being destroyed.
    void clear_layout() { nodes_.clear(); }

    // The topmost visible raycast target under p (laid out afresh), or null.
    Object* hit_test(Vec2 p);
    // The component that a press at p would go to: the target's nearest handler, or null.
    UiBehaviour* handler_at(Vec2 p);

    // The button a shortcut key presses: the topmost shown and interactable button with that
    // shortcut whose centre a tap would reach (an overlay over it hides it). Null when none.
    Object* shortcut_target(std::string_view name);

    // True when a press at the middle of o would land on another canvas drawn over o's (an
    // advert over the play screen). Reads the last layout: false when o was not laid out.
    bool covered_from_above(const Object* o) const;

    // The mouse over the screen while it is free: the widget a click would press lights up.
    void hover(Vec2 p);
    void clear_hover() { hovered_ = nullptr; }
    const UiBehaviour* hovered() const { return hovered_.get(); }

    // Keyboard and gamepad focus: one widget at a time, moved to the nearest reachable one in a
    // direction (from the top left one when none has it) and pressed as a tap would. A widget in
    // a scrolling list scrolls into view as it takes the focus. False when nothing could take it.
    bool move_focus(Vec2 direction);
    bool press_focused();
    void clear_focus() { focused_ = nullptr; }
    const UiBehaviour* focused() const;

    // The mouse wheel over a scrolling list moves it by `notches` steps (positive: to the right);
    // a list whose content fits its view stays put. False when nothing moved.
    bool scroll_at(Vec2 p, float notches);

    // Where an object lies now, visible or not; nothing when it is on no canvas.
    std::optional<Frame> frame_of(const Object* o) const;
    // The frame its anchors refer to: its parent's, or the part of it a safe area keeps clear.
    std::optional<Frame> placement_frame_of(const Object* o) const;
    Rect screen_rect(const RectTransform* rt) const;  // empty when on no canvas
    Vec2 centre_of(const Object* o) const;            // (-1, -1) when on no canvas
    bool on_canvas(const Object* o) const { return frame_of(o).has_value(); }

    // Pointers (mouse, fingers) by id. A press goes to the handler under it and that handler
    // keeps the pointer until it is released; returns the object hit.
    Object* pointer_down(int id, Vec2 p);
    void pointer_move(int id, Vec2 p);
    void pointer_up(int id, Vec2 p);
    void cancel_pointers();
    void forget_pointers_of(const UiBehaviour* h);  // without calls: it is going away
    static constexpr float kDragThreshold = 10;     // pixels before a press becomes a drag

    // Kept by the canvases themselves while enabled.
    void add_canvas(Canvas* c);
    void remove_canvas(Canvas* c);
    // Kept by the reserved areas themselves while enabled.
    void add_reserved(ReservedArea* r);
    void remove_reserved(ReservedArea* r);
    // The screen rectangles of the reserved areas shown, which safe areas keep their contents
    // out of: as the last layout found them, or since then one came or went.
    const std::vector<Rect>& reserved() const;

private:
    struct OpenScroll;
    struct Pointer {
        Ref<UiBehaviour> handler;
        Vec2 press, last;
        bool dragging = false;
    };
    void walk(Object* o, const UiParts& parts, const Frame& f, int parent, float alpha, bool blocks, Rect clip,
              const Canvas* canvas);
    int hit_index(Vec2 p) const;
    UiBehaviour* handler_of(int index) const;
    Frame root_frame(const Canvas& c) const;
    // Where the children of an element with these parts and this frame are laid out.
    Frame children_frame(const UiParts& parts, const Frame& own) const;
    void find_reserved() const;
    void send_up(Pointer& pt, int id, Vec2 p);

    std::vector<Canvas*> canvases_;
    std::vector<ReservedArea*> reserved_;
    mutable std::vector<Rect> reserved_rects_;
    mutable bool reserved_changed_ = false;
    std::vector<UiNode> nodes_;
    std::vector<OpenScroll> open_scrolls_;
    std::unordered_map<int, Pointer> pointers_;
    Ref<UiBehaviour> hovered_, focused_;
};

}  // namespace hd
