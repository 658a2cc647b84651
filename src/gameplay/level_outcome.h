#pragma once
// How the level ends and what it pays: the respawn offer at the time-out, the failure, the
// completion with its praise, coins, stars and the next level opened (through level_progress),
// and the rewards a watched advert buys from these panels (double coins, more time, a skip).
namespace hd {

class GameManager;

class LevelOutcome {
public:
    static constexpr int kLevelReward = 100;

    explicit LevelOutcome(GameManager& gm) : gm_(gm) {}

    void Respwan_Function();
    void Ads_Respwan();
    void Yes_Respwan();
    void Fail_Function();
    void Complete_Function();
    void CompleteDelay();
    void Total_Score_Setting();
    void Score_Setting();
    void Double_Coins();
    void Double_Coins2();
    void Get_Coins(int Coins);
    void No_Thanks();
    void skipLevel();
    void rewardSkipLevel();

    // The level that the last completion played: what a replay from the complete panel starts.
    int completed_level() const { return completed_level_; }
    // Three, two or one by the share of the level's time still left at the end.
    static int stars_earned(float left, float limit);

    // The advert layer pays the gameplay rewards through AdvertHooks; set once, at registration.
    static void listen_to_adverts();

private:
    GameManager& gm_;
    int completed_level_ = -1;  // -1 until a completion in this scene
};

}  // namespace hd
