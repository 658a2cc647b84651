#pragma once
// The bot's way through levels 12 to 20 (indices 11 to 19), as walkthrough_routes.h does for the
// first ones: waypoints on the floor and where to stand to open a door or pick an item.
#include <vector>

#include "game/levels/walkthrough_routes.h"

namespace hd::test {

inline std::vector<Route> later_routes() {
    return {
        {11, {
            // Ironing: out to the clothesline, the shirt and the dress; in to the ironing board
            // in the laundry; the ironed pile into the wardrobe.
            open(kDoors + "Garden_Door", 18.0f, 0.75f),
            walk(18.0f, -0.8f), walk(12.6f, -5.5f), walk(12.6f, -8.2f),
            pick(item(11, "Shirt"), 14.0f, -8.2f),
            pick(item(11, "Dress"), 15.3f, -8.2f),
            walk(17.2f, -8.2f), walk(17.4f, -4.0f), walk(18.0f, -0.8f), walk(18.0f, 0.8f), walk(16.0f, 5.5f), walk(12.5f, 6.3f),
            open(kDoors + "Door_Kitchen_Corridor", 12.5f, 6.8f),
            walk(12.5f, 8.25f), walk(9.75f, 8.25f),
            open(kDoors + "Door_Laundry", 9.75f, 8.2f),
            walk(9.75f, 9.6f), walk(9.75f, 11.0f),
            pick(item(11, "Board_Spot"), 9.75f, 11.6f),
            pick(item(11, "Iron"), 9.75f, 11.6f),
            pick(item(11, "Folded"), 9.75f, 11.6f),
            walk(9.75f, 9.6f), walk(9.75f, 8.25f), walk(3.0f, 8.25f),
            open(kDoors + "Door_Parents", 3.0f, 8.1f),
            walk(3.0f, 9.7f), walk(4.0f, 10.6f),
            pick(item(11, "Wardrobe_Spot"), 4.05f, 11.2f),
        }},
    };
}

}  // namespace hd::test
