/*
 * Keeps the player's progress, volumes, coins, character choices and stars in the engine's
 * preference store, one key per value. Setters write what they are given; the level, volume and
 * star getters bring damaged values into range as they read, without repairing the store. Coin_Add
 * and Stars_Keep read before they write, so they build on the value already saved. The describe
 * function registers the keys and most of the accessors by name.
 */
#include "save/prefab_data.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "common/game_statics.h"
#include "engine/describe.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "save/settings.h"

namespace hd {

// These strings are the names in the saved data; changing one leaves the values saved under the
// old name unread.
const std::string Prefab_Data::Level_Num = "Level_No";
const std::string Prefab_Data::Start_Demo = "Start_Demo";
const std::string Prefab_Data::GamePlay_Demo = "GamePlay_Demo";
const std::string Prefab_Data::MUSIC_V = settings::kMusicVolume.key;
const std::string Prefab_Data::SOUND_V = settings::kSoundVolume.key;
const std::string Prefab_Data::COINS = "Coins";
// A prefix, not a whole key: player_key appends the family number, so family 2 is kept under
// "Player2".
const std::string Prefab_Data::Players = "Player";
const std::string Prefab_Data::Players_Select = "Player_Select";
const std::string Prefab_Data::demo1 = "demo1";
// Also a prefix, followed by the level index: level 3 is kept under "Stars3".
const std::string Prefab_Data::Level_Stars = "Stars";

namespace {
Prefs& store() { return Engine::get().prefs(); }

float volume_read(const std::string& key) {
    const float v = store().get_float(key);
    // NaN fails both comparisons and so falls through to the repair below, where it plays at 0.5;
    // -0.2 plays at 0 and 1.7 at 1.
    if (v >= 0.0f && v <= 1.0f) return v;
    const float shown = std::isnan(v) ? 0.5f : (v < 0.0f ? 0.0f : 1.0f);
    if (store().first_warning(key, std::to_string(v)))
        Log::warning("Prefab_Data: \"" + key + "\" holds " + std::to_string(v) + ", outside 0 to 1; playing at " +
                     std::to_string(shown));
    return shown;
}
}  // namespace

void Prefab_Data::Level_Set(int Num) { store().set_int(Level_Num, Num); }
// Every writer adds to what it reads, so a damaged negative level moves on from 0, not from itself.
int Prefab_Data::Level_Get() {
    // A negative level reads as 0 but stays in the store until the next Level_Set replaces it.
    const int L = store().get_int(Level_Num);
    if (L >= 0) return L;
    // Read for every level button: said once per value, not on every read.
    if (store().first_warning(Level_Num, std::to_string(L)))
        Log::warning("Prefab_Data: \"" + Level_Num + "\" holds " + std::to_string(L) +
                     ", below 0; counting level 1 as the highest open");
    return 0;
}
void Prefab_Data::Set_Demo(int Num) { store().set_int(Start_Demo, Num); }
int Prefab_Data::Get_Demo() { return store().get_int(Start_Demo); }
void Prefab_Data::GamePlay_Demo1_Set(int Num) { store().set_int(GamePlay_Demo, Num); }
int Prefab_Data::GAmePlay_Demo1_Get() { return store().get_int(GamePlay_Demo); }
void Prefab_Data::Music_Set(float v) { store().set_float(MUSIC_V, v); }
float Prefab_Data::Get_Music() { return volume_read(MUSIC_V); }
void Prefab_Data::Sound_Set(float v) { store().set_float(SOUND_V, v); }
float Prefab_Data::Get_Sound() { return volume_read(SOUND_V); }
void Prefab_Data::Coin_Set(int coin) { store().set_int(COINS, coin); }
int Prefab_Data::Get_Coin() { return store().get_int(COINS); }
// The key depends on MenuState::Family at the moment of the call, so the family must be set before
// either the write or the read.
void Prefab_Data::Player_Set(int Num) { store().set_int(player_key(MenuState::Family), Num); }
int Prefab_Data::Player_Get() { return store().get_int(player_key(MenuState::Family)); }
// One key shared by all families, unlike Player_Set.
void Prefab_Data::Player_select_Set(int Num) { store().set_int(Players_Select, Num); }
int Prefab_Data::Player_select_Get() { return store().get_int(Players_Select); }
void Prefab_Data::Demo1_Set(int Num) { store().set_int(demo1, Num); }
int Prefab_Data::Demo1_Get() { return store().get_int(demo1); }

// A hand-edited count outside 0..3 reads held to it, so the level list never draws a fourth star.
int Prefab_Data::Stars_Get(int level) {
    const int n = store().get_int(Level_Stars + std::to_string(level));
    // -1 reads as 0 and 7 as 3.
    return n < 0 ? 0 : n > 3 ? 3 : n;
}
void Prefab_Data::Stars_Keep(int level, int stars) {
    // Only a better result is written: 2 stars after a saved 3 change nothing, and a result of 0
    // never creates an entry.
    if (stars > Stars_Get(level)) store().set_int(Level_Stars + std::to_string(level), stars);
}

std::string Prefab_Data::player_key(int family) { return Players + std::to_string(family); }

int Prefab_Data::coin_sum(int balance, int amount) {
    // Added in 64 bits, since int overflow is undefined: 2147483600 plus 100 stops at 2147483647.
    // The sum is not held at zero, so 10 and -30 give -20.
    const std::int64_t sum = std::int64_t(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}

void Prefab_Data::Coin_Add(int amount) { Coin_Set(coin_sum(Get_Coin(), amount)); }

// The names are separate strings, so renaming a member in C++ does not change its registered name.
// The star functions, player_key and coin_sum are not registered here.
void Prefab_Data::describe(Describe<Prefab_Data>& d) {
    d.static_field("Level_Num", &Level_Num).static_field("Start_Demo", &Start_Demo);
    d.static_field("GamePlay_Demo", &GamePlay_Demo).static_field("MUSIC_V", &MUSIC_V);
    d.static_field("SOUND_V", &SOUND_V).static_field("COINS", &COINS).static_field("Players", &Players);
    d.static_field("Players_Select", &Players_Select).static_field("demo1", &demo1);
    d.static_field("Level_Stars", &Level_Stars);

    d.static_op("Level_Set", &Level_Set).static_op("Level_Get", &Level_Get);
    d.static_op("Set_Demo", &Set_Demo).static_op("Get_Demo", &Get_Demo);
    d.static_op("GamePlay_Demo1_Set", &GamePlay_Demo1_Set).static_op("GAmePlay_Demo1_Get", &GAmePlay_Demo1_Get);
    d.static_op("Music_Set", &Music_Set).static_op("Get_Music", &Get_Music);
    d.static_op("Sound_Set", &Sound_Set).static_op("Get_Sound", &Get_Sound);
    d.static_op("Coin_Set", &Coin_Set).static_op("Get_Coin", &Get_Coin);
    d.static_op("Player_Set", &Player_Set).static_op("Player_Get", &Player_Get);
    d.static_op("Player_select_Set", &Player_select_Set).static_op("Player_select_Get", &Player_select_Get);
    d.static_op("Demo1_Set", &Demo1_Set).static_op("Demo1_Get", &Demo1_Get);
    d.static_op("Coin_Add", &Coin_Add);
}

}  // namespace hd
