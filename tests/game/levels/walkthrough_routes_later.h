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
        {12, {
            // Homework: the school bag on the living-room sofa, the pencil case on the hall
            // table, then her desk and the lamp.
            open(kDoors + "Door_Daughter", 13.25f, 9.8f),
            walk(13.25f, 8.25f), walk(9.5f, 8.25f), walk(9.5f, 6.5f), walk(9.0f, 3.75f),
            open(kDoors + "Door_Living", 8.6f, 3.75f),
            walk(7.2f, 3.75f), walk(5.6f, 5.3f),
            pick(item(12, "School_Bag"), 4.75f, 5.0f),
            walk(7.2f, 3.75f), walk(9.2f, 3.9f),
            pick(item(12, "Pencils"), 10.0f, 5.75f),
            walk(9.5f, 7.0f), walk(9.5f, 8.25f), walk(13.25f, 8.25f), walk(13.25f, 9.7f), walk(12.6f, 10.8f),
            pick(item(12, "Desk_Spot"), 12.1f, 11.6f),
            pick(item(12, "Lamp_Switch"), 12.1f, 11.6f),
        }},
        {13, {
            // Nap time: the bottle in the kitchen, the teddy in the daughter's room, the
            // pacifier and the crib in the baby's room, then the curtains.
            open(kDoors + "Door_Kitchen_Corridor", 12.5f, 8.45f),
            walk(12.5f, 7.0f), walk(13.5f, 6.0f), walk(17.5f, 6.0f),
            pick(item(13, "Bottle"), 18.7f, 6.2f),
            walk(17.5f, 6.0f), walk(13.5f, 6.0f), walk(12.5f, 7.0f), walk(12.5f, 8.25f), walk(13.25f, 8.25f),
            open(kDoors + "Door_Daughter", 13.25f, 8.2f),
            walk(13.25f, 9.7f),
            pick(item(13, "Teddy"), 14.35f, 10.05f),
            walk(13.25f, 9.7f), walk(13.25f, 8.25f), walk(17.75f, 8.25f),
            open(kDoors + "Door_Baby", 17.75f, 8.1f),
            walk(17.75f, 9.6f), walk(16.9f, 11.5f),
            pick(item(13, "Pacifier"), 16.65f, 12.4f),
            pick(item(13, "Crib_Spot"), 18.8f, 12.3f),
            pick(item(13, "Curtains"), 17.5f, 12.8f),
        }},
        {14, {
            // Welcome home: the front door, his briefcase, the letterbox by the path, the
            // slippers on the shoe rack, the father on the sofa, the pot and the table.
            open(kDoors + "Door_Living", 7.4f, 3.75f),
            walk(8.6f, 3.75f), walk(9.5f, 2.0f),
            open(kDoors + "Front_Door", 9.5f, 0.8f),
            pick(item(14, "Briefcase"), 9.5f, 0.45f),
            walk(9.5f, -1.2f), walk(10.0f, -2.4f),
            pick(item(14, "Newspaper"), 9.95f, -3.0f),
            walk(9.5f, -1.2f), walk(9.5f, 0.6f), walk(9.9f, 1.0f),
            pick(item(14, "Slippers"), 10.0f, 1.3f),
            walk(9.0f, 3.75f), walk(7.2f, 3.75f), walk(5.6f, 6.3f), walk(2.5f, 6.3f),
            pick(item(14, "Father_Spot"), 2.3f, 5.6f),
            walk(2.5f, 6.3f), walk(5.6f, 6.3f), walk(7.2f, 3.75f), walk(10.3f, 3.75f),
            open(kDoors + "Door_Kitchen_Hall", 10.4f, 3.75f),
            walk(11.9f, 3.75f), walk(12.5f, 5.5f), walk(15.5f, 6.0f),
            pick(item(14, "Pot"), 16.06f, 6.3f),
            walk(15.5f, 5.0f),
            pick(item(14, "Table_Spot"), 15.3f, 3.2f),
        }},
    };
}

}  // namespace hd::test
