#pragma once
// The rate-us dialog's five stars: the stars up to the one pressed light up; four or five offer
// the rate button, fewer only thanks. Nothing is saved.
namespace hd {

struct UI;

class RateUsDialog {
public:
    explicit RateUsDialog(const UI& ui) : ui_(ui) {}

    void press_star(int star);  // 0-based

private:
    const UI& ui_;
};

}  // namespace hd
