// The interaction ray on the player's camera: which button it offers for what it rests on, the
// automatic actions of level indices 0 and 4, the buttons acting on the object hit last, and the
// cutscene that makes it rest.
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "game/player/player_fixture.h"
#include "gameplay/event_handler.h"
#include "gameplay/game_manager.h"
#include "gameplay/player_trigger.h"

namespace hd::test {
namespace {

// The controller's screen: the two buttons and the four tutorial hints, all hidden.
const char* kScreen = R"({ "name": "Screen", "children": [
    { "name": "PickButton", "active": false }, { "name": "DoorButton", "active": false },
    { "name": "MoveHint", "active": false }, { "name": "LookHint", "active": false },
    { "name": "PickHint", "active": false }, { "name": "DoorHint", "active": false } ] })";

// The controller is loaded disabled and only holds the wiring: the two buttons, the four hints and
// the player, each by scene path. build() makes it the live instance by hand.
const char* kGame = R"({ "name": "Game", "components": [ { "type": "GameManager", "enabled": false,
    "ui_setting": { "pick_btn": "/Screen/PickButton", "Door_open": "/Screen/DoorButton",
                    "Demo_Game": ["/Screen/MoveHint", "/Screen/LookHint", "/Screen/PickHint", "/Screen/DoorHint"] },
    "player_data": { "Players": "/Player" } } ] })";

// Something straight in the ray's path (the camera rests 15 degrees down, 1.55 up).
std::string target(const std::string& tag, bool handler, bool removes_itself = false, bool active = true) {
    // The list is either empty or one entry that switches the target off, which takes it out of
    // the ray's path as soon as its action runs.
    std::string list = removes_itself ? R"([ { "target": "/Target", "call": "SetActive", "arg": false } ])" : "[]";
    // At a distance of 1.0 the ray has dropped by tan 15°, about 0.27, to a height near 1.28. The
    // box spans 1.1 to 1.5 around its centre at 1.3, so the ray meets it well inside. Without a
    // handler the target has a collider but nothing to run.
    std::string comps = R"([ { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] })" +
                        (handler ? R"(, { "type": "Event_Handler", "Action_PerForm": )" + list + " }" : std::string()) +
                        " ]";
    // A target loaded inactive lets a test choose the frame in which the ray first meets it.
    return R"({ "name": "Target", "tag": ")" + tag + R"(", "active": )" + (active ? "true" : "false") +
           R"(, "transform": { "position": [0, 1.3, 1.0] }, "components": )" + comps + " }";
}

// Holds one small world per build(). The pointers are null until build() has run and belong to the
// world it loaded, so a test that loops over cases has to build again after each SetUp().
class TriggerTest : public PlayerWorld {
protected:
    // Loads floor, screen, controller and player, then `extra` as further scene entries. The comma
    // is added only when there is something to follow it, as a trailing one would break the list.
    void build(int level, const std::string& extra) {
        load(std::string(kFloor) + "," + kScreen + "," + kGame + "," + player_entry() +
             (extra.empty() ? "" : "," + extra));
        runs = 0;
        gm = component<GameManager>("/Game");
        // The level index is set here too, before the test steps its first frame, so the timed
        // actions run under the right level from the start.
        GameManager::instance = gm;
        gm->Level_Num = level;
        trigger = component<Player_Trigger>("/Player/Joint/PlayerCamera");
        pick_btn = find("/Screen/PickButton");
        door_btn = find("/Screen/DoorButton");
    }
    // Counts the runs of the target's action list.
    void count_runs() {
        // Call it after build(), which loads the target and sets the count back to zero. With no
        // target, or one without a handler, nothing is counted and `runs` stays 0.
        Object* t = find("/Target");
        if (auto* h = t ? t->get_component<Event_Handler>() : nullptr)
            h->Action_PerForm.add_listener([this](const Value&) { ++runs; });
    }

    GameManager* gm = nullptr;
    Player_Trigger* trigger = nullptr;
    Object* pick_btn = nullptr;
    Object* door_btn = nullptr;
    int runs = 0;
};

// One row: what lies ahead, how the buttons stand beforehand and how they must stand afterwards.
struct ButtonCase {
    const char* name;
    int level;
    const char* tag;  // null: nothing ahead
    bool cutscene;
    // Starting a button as shown is what tells "hidden by the ray" from "left as it was": a row
    // going from true to true proves the ray did not touch it.
    bool pick_before, door_before;
    bool pick_after, door_after;
    const char* hint;  // the tutorial hint shown, if any
};

TEST_F(TriggerTest, ButtonsFollowWhatTheRayRestsOn) {
    const ButtonCase cases[] = {
        {"an item offers the pick button", 1, "Pick", false, false, false, true, false, nullptr},
        {"an item leaves the door button as it was", 1, "Pick", false, false, true, true, true, nullptr},
        {"a door offers the door button", 1, "Doorin", false, false, false, false, true, nullptr},
        {"the other side of a door too", 1, "Doorout", false, true, false, true, true, nullptr},
        {"the first level adds the pick hint", 0, "Pick", false, false, false, true, false, "PickHint"},
        {"the first level adds the door hint", 0, "Doorin", false, false, false, false, true, "DoorHint"},
        {"level index 4 shows no door button", 4, "Doorin", false, false, false, false, false, nullptr},
        {"anything else hides both", 1, "Untagged", false, true, true, false, false, nullptr},
        {"nothing ahead hides both", 1, nullptr, false, true, true, false, false, nullptr},
        {"nothing ahead hides both during a cutscene too", 1, nullptr, true, true, true, false, false, nullptr},
        {"an item during a cutscene changes nothing", 0, "Pick", true, false, false, false, false, nullptr},
        {"a wall during a cutscene changes nothing", 1, "Untagged", true, true, true, true, true, nullptr},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls these two once per test, not once per row, so the loop does it
        // itself to give each row a fresh world. The last world is left to the framework's own
        // TearDown().
        TearDown();
        SetUp();
        build(c.level, c.tag ? target(c.tag, true) : "");
        // A static flag, so it is written for every row, false included, and no row inherits it
        // from the one before.
        GameManager::Show_CutScene = c.cutscene;
        pick_btn->set_active(c.pick_before);
        door_btn->set_active(c.door_before);
        // Long enough for the ray to settle, yet well short of the three seconds after which level
        // index 0 would act by itself and hide the button again.
        seconds(0.5);
        EXPECT_EQ(pick_btn->active_self(), c.pick_after);
        EXPECT_EQ(door_btn->active_self(), c.door_after);
        // Both hints are checked in each row, so a wrong hint fails as well as a missing one. The
        // null test comes first because a std::string must not be built from a null pointer.
        for (const char* hint : {"PickHint", "DoorHint"})
            EXPECT_EQ(find(std::string("/Screen/") + hint)->active_self(), c.hint && std::string(c.hint) == hint)
                << hint;
        // An untagged object is still remembered as the last hit although it offers no button.
        // During a cutscene nothing is remembered, whatever lies ahead.
        bool hit = c.tag && !c.cutscene;
        EXPECT_EQ(Player_Trigger::Dummy_object.get(), hit ? find("/Target") : nullptr);
    }
}

struct AutoCase {
    const char* name;
    const char* tag;
    // Only the automatic pick writes an "auto" line; for the door the log must stay without one.
    bool logs_auto;
    const char* button;  // offered until the action runs
};

// Brackets the delay from both sides: nothing has run at 2.9 seconds, and exactly one run is
// counted at 3.1.
TEST_F(TriggerTest, FirstLevelActsByItselfAfterThreeSeconds) {
    const AutoCase cases[] = {
        {"an item is picked", "Pick", true, "/Screen/PickButton"},
        {"a door is opened", "Doorout", false, "/Screen/DoorButton"},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Made inside the loop, so the counts below cover this row alone.
        LogCapture log;
        build(0, target(c.tag, true, true));
        count_runs();
        seconds(2.9);
        EXPECT_EQ(runs, 0);
        EXPECT_FALSE(log.contains("auto"));
        EXPECT_TRUE(find(c.button)->active_self());

        seconds(0.2);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(log.count("auto"), c.logs_auto ? 1u : 0u);
        EXPECT_FALSE(find("/Target")->active_self());  // its list took it out of the way
        EXPECT_FALSE(find(c.button)->active_self());

        // Four seconds is longer than the delay itself, so a second routine still waiting at this
        // point would have run out and raised the count to 2.
        seconds(4);  // the routines started while the ray rested on it find the action done
        EXPECT_EQ(runs, 1);
    }
}

// The press comes at one second and the wait ends at five, well past the three-second mark, so an
// automatic pick that was still pending would show as a second run or an "auto" line.
TEST_F(TriggerTest, PickingByHandStopsTheAutomaticPick) {
    LogCapture log;
    build(0, target("Pick", true, true));
    count_runs();
    seconds(1);
    trigger->Pick_Button();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(pick_btn->active_self());
    seconds(4);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(log.contains("auto"));
}

TEST_F(TriggerTest, LevelIndexFourOpensADoorTheFrameAfterTheRayTouchesIt) {
    LogCapture log;
    // The door starts inactive, so the ray runs free for a few frames and the moment of contact
    // can be caught exactly.
    build(4, target("Doorin", true, true, false));
    count_runs();
    frames(3);
    find("/Target")->set_active(true);
    int guard = 0;
    // Steps one frame at a time until the ray reports the door, checking before each step that
    // nothing has run early. The guard allows nine steps at most, so a ray that misses ends in the
    // assertion below instead of an endless loop.
    while (Player_Trigger::Dummy_object.get() != find("/Target") && ++guard < 10) {
        EXPECT_EQ(runs, 0);
        frames(1);
    }
    ASSERT_EQ(Player_Trigger::Dummy_object.get(), find("/Target"));
    EXPECT_EQ(runs, 0);  // touched in this frame's physics step
    frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(log.contains("DoorSound"));
    EXPECT_FALSE(door_btn->active_self());
    EXPECT_FALSE(find("/Screen/DoorHint")->active_self());
    seconds(1);
    EXPECT_EQ(runs, 1);
}

// The door's own list plays the door cue; the automatic action adds its cue only where the list
// played none, so each opening and each pick is heard once.
TEST_F(TriggerTest, AnAutomaticActionPlaysItsCueOnce) {
    // `cue_op` is the operation the target's own list calls, null for a list without a cue;
    // `cue_log` is the text looked for in the log. The two differ for doors: Door_Sound logs
    // "DoorSound".
    struct Case {
        const char* tag;
        const char* cue_op;
        const char* cue_log;
    };
    const Case cases[] = {{"Doorin", "Door_Sound", "DoorSound"},
                          {"Doorin", nullptr, "DoorSound"},
                          {"Pick", "Pick_Sound", "Pick_Sound"},
                          {"Pick", nullptr, "Pick_Sound"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + (c.cue_op ? " with its cue in the list" : " without"));
        TearDown();
        SetUp();
        // Switching the target off comes first in both kinds of list, and the check after the wait
        // uses it as proof that the list ran.
        std::string list = R"([ { "target": "/Target", "call": "SetActive", "arg": false })";
        if (c.cue_op) list += std::string(R"(, { "target": "/Game:GameManager", "call": ")") + c.cue_op + R"(" })";
        list += " ]";
        std::string t = target(c.tag, true);
        // Swaps the empty list written by target() for this one. The search text must match
        // target()'s spacing exactly: if it is not found, replace() throws std::out_of_range.
        t.replace(t.find("\"Action_PerForm\": []"), std::string("\"Action_PerForm\": []").size(),
                  "\"Action_PerForm\": " + list);
        LogCapture log;
        build(0, t);
        seconds(3.5);
        EXPECT_FALSE(find("/Target")->active_self());
        // Without a clip bank each cue writes one line naming itself.
        EXPECT_EQ(log.count(c.cue_log), 1u);
    }
}

// Uses level index 1, where no automatic action steps in, so the result comes from the press
// alone.
TEST_F(TriggerTest, WithoutAnActionListTheButtonStays) {
    struct Case {
        const char* name;
        const char* tag;
        const char* button;
        bool door;
        bool picked;
    };
    const Case cases[] = {
        {"a door", "Doorin", "/Screen/DoorButton", true, false},
        {"an item", "Pick", "/Screen/PickButton", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        build(1, target(c.tag, false));
        seconds(0.2);
        // The press means nothing unless the button was offered first, so the row stops here if it
        // was not.
        ASSERT_TRUE(find(c.button)->active_self());
        if (c.door) trigger->Door_Button();
        else trigger->Pick_Button();
        EXPECT_TRUE(find(c.button)->active_self());
        EXPECT_FALSE(flag(trigger, "doorOpened"));
        EXPECT_EQ(flag(trigger, "picked"), c.picked);  // an item counts as handled, so no automatic pick follows
    }
}

TEST_F(TriggerTest, ButtonsActOnTheObjectHitLast) {
    // Both boxes stand in the same place with only one active at a time. The ray therefore passes
    // from door to item without a moment of nothing ahead, which would have hidden both buttons.
    build(1, target("Doorin", true) + R"(, { "name": "Item", "tag": "Pick", "active": false,
        "transform": { "position": [0.0, 1.3, 1.0] },
        "components": [ { "type": "BoxCollider", "size": [0.4, 0.4, 0.4] }, { "type": "Event_Handler" } ] })");
    // Separate counters show which object's list ran. They are locals captured by reference, so
    // neither list may run once the test body has returned.
    int item_runs = 0, door_runs = 0;
    find("/Item")->get_component<Event_Handler>()->Action_PerForm.add_listener([&](const Value&) { ++item_runs; });
    find("/Target")->get_component<Event_Handler>()->Action_PerForm.add_listener([&](const Value&) { ++door_runs; });
    seconds(0.2);
    ASSERT_TRUE(door_btn->active_self());

    find("/Target")->set_active(false);  // the ray moves straight from the door onto an item
    find("/Item")->set_active(true);
    seconds(0.2);
    EXPECT_TRUE(pick_btn->active_self());
    EXPECT_TRUE(door_btn->active_self());

    // The door button was left showing by the item, but the press goes to the object hit last: the
    // item's list runs and the door's does not.
    trigger->Door_Button();
    EXPECT_EQ(item_runs, 1);
    EXPECT_EQ(door_runs, 0);
    EXPECT_FALSE(door_btn->active_self());
}

TEST_F(TriggerTest, ObjectHitBeforeItWasDestroyedCountsAsAbsent) {
    build(1, target("Pick", true));
    count_runs();
    seconds(0.2);
    ASSERT_EQ(Player_Trigger::Dummy_object.get(), find("/Target"));
    engine->destroy(find("/Target"));
    // Gives the destruction and the next ray time to take effect before the reference is read.
    frames(2);
    EXPECT_FALSE(Player_Trigger::Dummy_object);
    // With no object to act on, a press changes nothing. This differs from an item that exists
    // without a handler, which does set "picked".
    trigger->Pick_Button();
    trigger->Door_Button();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(flag(trigger, "picked"));
    EXPECT_FALSE(pick_btn->active_self());  // nothing ahead now
}

TEST_F(TriggerTest, PlayerOwnLayerNeverStopsTheRay) {
    // A second body on the player's layer right in front of the camera: the ray passes it.
    build(1, target("Pick", true) + R"(, { "name": "Shadow", "tag": "Doorin", "layer": 8,
        "transform": { "position": [0, 1.45, 0.5] }, "components": [ { "type": "BoxCollider", "size": [0.3, 0.3, 0.1] } ] })");
    seconds(0.2);
    EXPECT_EQ(Player_Trigger::Dummy_object.get(), find("/Target"));
    // The body in front is tagged as a door, so a ray stopped by it would have shown this button.
    EXPECT_FALSE(door_btn->active_self());
}

}  // namespace
}  // namespace hd::test
