/*
 * Applies the first-run defaults twice with the volumes changed in between: the second call has to
 * leave both saved values alone, even the 0, which counts as a choice and not as unset.
 */
#include "shell/first_run.h"
#include "game/game_test.h"
#include "save/prefab_data.h"

namespace hd::test {
namespace {

using FirstRun = GameTest;

TEST_F(FirstRun, AFreshInstallationGetsHalfVolumesAndASavedOneKeepsItsOwn) {
    apply_first_run_defaults();
    EXPECT_FLOAT_EQ(Prefab_Data::Get_Sound(), 0.5f);
    EXPECT_FLOAT_EQ(Prefab_Data::Get_Music(), 0.5f);
    Prefab_Data::Sound_Set(0);  // the player silenced the effects
    Prefab_Data::Music_Set(0.8f);
    apply_first_run_defaults();
    EXPECT_FLOAT_EQ(Prefab_Data::Get_Sound(), 0);
    EXPECT_FLOAT_EQ(Prefab_Data::Get_Music(), 0.8f);
}

}  // namespace
}  // namespace hd::test
