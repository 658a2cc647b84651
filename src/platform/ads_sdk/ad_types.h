#pragma once
// The plain values of our advertising SDK: positions, sizes, requests, errors, rewards and the
// published test identifiers.
#include <cstdint>
#include <string>

namespace hd::adsdk {

// Anchored screen positions; the numbers are the SDK's own.
enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };
const char* position_name(AdPosition p);

// Width x height in density-independent units (a 160-dpi pixel).
struct AdSize {
    int width = 320, height = 50;
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
};

// An ad request; ours carries nothing the simulated network reads, as the game adds nothing.
struct AdRequest {
    struct Builder {
        AdRequest Build() const { return {}; }
    };
};

// Why a load or a show failed.
struct AdError {
    int code = 0;
    std::string message;
    std::string GetMessage() const { return message; }
    int GetCode() const { return code; }
};
using LoadAdError = AdError;

// Load failure codes, as mobile networks number them.
constexpr int kErrorInternal = 0, kErrorInvalidRequest = 1, kErrorNetwork = 2, kErrorNoFill = 3;

struct Reward {
    std::string Type = "coins";
    double Amount = 1;
};

struct AdValue {
    std::string CurrencyCode = "USD";
    std::int64_t Value = 0;  // micros
};

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* format_name(AdFormat f);

enum class AppState { Background, Foreground };
enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

// The identifiers our simulated network serves test creatives for.
namespace test_ids {
constexpr const char* Banner = "hd-test/banner";
constexpr const char* Interstitial = "hd-test/interstitial";
constexpr const char* Rewarded = "hd-test/rewarded";
constexpr const char* RewardedInterstitial = "hd-test/rewarded-interstitial";
constexpr const char* AppOpen = "hd-test/app-open";
}  // namespace test_ids

}  // namespace hd::adsdk
