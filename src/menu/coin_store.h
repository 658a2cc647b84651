#pragma once
// The coin store: its two pages and its rewarded-advert offers, which pay 100 coins for one
// advert, 200 for every second and 500 for every third. The watch counters live for the process.
namespace hd {

class CoinDisplay;
class MenuSounds;
struct UI;

class CoinStore {
public:
    // The offers, by the advert watches each payout takes.
    enum Offer { EveryAdvert, EverySecond, EveryThird };
    static constexpr int kOneAdvertCoins = 100;  // what the single-advert offer pays

    CoinStore(const UI& ui, MenuSounds& sounds, CoinDisplay& coins) : ui_(ui), sounds_(sounds), coins_(coins) {}

    void open_page(int page);  // the page that counts as the first, or the other one
    void ask_for_advert(Offer offer);
    void pay(int coins);            // one advert's worth
    void count_watch(Offer offer);  // an advert towards a counted offer, paying on the last

private:
    const UI& ui_;
    MenuSounds& sounds_;
    CoinDisplay& coins_;
};

}  // namespace hd
