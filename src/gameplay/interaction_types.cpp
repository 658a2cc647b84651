/*
 * Registers the interaction, hand, guidance and on-screen control types under text names, each
 * paired with its C++ type. A type's own describe supplies its fields; this function only makes
 * the type known by name, so a new component of this kind needs a line here.
 */
#include "gameplay/interaction_types.h"

#include "engine/describe.h"
#include "gameplay/carry.h"
#include "gameplay/event_handler.h"
#include "gameplay/fall_guard.h"
#include "gameplay/guidance.h"
#include "gameplay/hand.h"
#include "gameplay/player_trigger.h"
#include "gameplay/screen_words.h"
#include "gameplay/stay_zone.h"
#include "gameplay/swing_clearance.h"
#include "gameplay/task_counter.h"
#include "gameplay/touch_controls_view.h"

namespace hd {

void register_interaction_types() {
    register_type<Event_Handler>("Event_Handler");
    register_type<Player_Trigger>("Player_Trigger");
    register_type<Stay_Zone>("Stay_Zone");
    register_type<Fall_Guard>("Fall_Guard");
    register_type<Swing_Clearance>("Swing_Clearance");
    register_type<Task_Counter>("Task_Counter");
    register_type<Carry>("Carry");
    register_type<Hand>("Hand");
    register_type<Guidance>("Guidance");
    // ActionCaption and ObjectiveMark have no header named after them above.
    register_type<ActionCaption>("ActionCaption");
    register_type<ObjectiveMark>("ObjectiveMark");
    register_type<TouchControlsView>("TouchControlsView");
}

}  // namespace hd
