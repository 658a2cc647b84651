#pragma once
// The saved game state: the preference store's key names and one get/set pair per key.
// Each accessor is exactly one store operation; absent keys read 0 (or 0.0). Values no build
// writes (a volume outside 0 to 1, a level below 0) read clamped, with a warning, so a damaged
// or hand-edited save never reaches the sources or the level chain as it stands.
#include <string>

namespace hd {

template <class T>
class Describe;

class Prefab_Data {
public:
    Prefab_Data() = delete;

    // Key names.
    static const std::string Level_Num;       // "Level_No": highest open level index
    static const std::string Start_Demo;      // "Start_Demo": 1 once the intro story was skipped
    static const std::string GamePlay_Demo;   // "GamePlay_Demo": in-level tutorial stage 0..3
    static const std::string MUSIC_V;         // "music_v"
    static const std::string SOUND_V;         // "sound_v"
    static const std::string COINS;           // "Coins"
    static const std::string Players;         // "Player" + family index: 1 once unlocked
    static const std::string Players_Select;  // "Player_Select"
    static const std::string demo1;           // "demo1": 1 once the menu walkthrough has run
    static const std::string Level_Stars;     // "Stars" + level index: the best stars earned there, 0..3

    static void Level_Set(int Num);
    static int Level_Get();
    static void Set_Demo(int Num);
    static int Get_Demo();
    static void GamePlay_Demo1_Set(int Num);
    static int GAmePlay_Demo1_Get();
    static void Music_Set(float v);
    static float Get_Music();
    static void Sound_Set(float v);
    static float Get_Sound();
    static void Coin_Set(int coin);
    static int Get_Coin();
    static void Player_Set(int Num);  // on MenuState::Family (MenuScript::Family) at the moment of the call
    static int Player_Get();
    static void Player_select_Set(int Num);
    static int Player_select_Get();
    static void Demo1_Set(int Num);
    static int Demo1_Get();
    // The best stars of a level index; keeping writes only a better result than the saved one.
    static int Stars_Get(int level);
    static void Stars_Keep(int level, int stars);

    // "Player" followed by the family index in plain digits: the one spelling of a family key.
    static std::string player_key(int family);
    // A balance plus an amount, held at the ends of what the store keeps instead of wrapping.
    static int coin_sum(int balance, int amount);
    // The saved balance plus an amount, written back: every place that pays coins.
    static void Coin_Add(int amount);

    static void describe(Describe<Prefab_Data>& d);
};

}  // namespace hd
