#pragma once
// The bot's way through each designed level: waypoints on the floor (x, z in metres), and where
// to stand to open a door or pick an item. They follow the doorways' centre lines.
#include <vector>

#include "game/levels/walkthrough_bot.h"

namespace hd::test {

struct Route {
    int level;  // index
    std::vector<RouteStep> steps;
};

inline const std::string kDoors = "/House/Doors/";
inline std::string item(int level, const char* name) {
    return "/Levels/Level_" + std::to_string(level + 1) + "/Content/" + name;
}

std::vector<Route> routes_4_to_11();

inline std::vector<Route> routes() {
    std::vector<Route> all = {
        {0, {
            // Good morning: the bedroom door, the milk in the kitchen, the crib.
            open(kDoors + "Door_Parents", 3.0f, 10.0f),
            walk(3.0f, 9.3f), walk(3.0f, 8.25f),
            walk(12.5f, 8.25f),
            open(kDoors + "Door_Kitchen_Corridor", 12.5f, 8.45f),
            walk(12.5f, 7.0f), walk(12.5f, 6.2f),
            pick(item(0, "Milk_Bottle"), 15.55f, 6.3f),
            walk(12.5f, 6.2f), walk(12.5f, 7.0f), walk(12.5f, 8.25f),
            walk(17.75f, 8.25f),
            open(kDoors + "Door_Baby", 17.75f, 8.1f),
            walk(17.75f, 9.6f), walk(17.9f, 11.0f),
            pick(item(0, "Crib_Spot"), 18.8f, 12.3f),
        }},
        {1, {
            // Breakfast: the kitchen door, bread, toaster, plate, fridge, juice, the table.
            open(kDoors + "Door_Kitchen_Hall", 9.95f, 3.75f),
            walk(11.0f, 3.75f), walk(11.9f, 3.75f),
            walk(12.5f, 5.5f),
            pick(item(1, "Bread"), 15.3f, 6.3f),
            pick(item(1, "Toaster_Spot"), 14.75f, 6.3f),
            walk(16.5f, 6.0f),
            pick(item(1, "Plate"), 18.7f, 5.75f),
            walk(15.5f, 5.9f),
            open("/House/Rooms/Kitchen/Furniture/Fridge", 13.975f, 5.8f),
            pick(item(1, "Juice"), 13.975f, 6.0f),
            walk(15.3f, 5.0f),
            pick(item(1, "Table_Spot"), 15.3f, 3.2f),
        }},
        {2, {
            // Laundry day: the shirt and socks in the daughter's room, the towel in the bathroom,
            // then the washing machine.
            open(kDoors + "Door_Daughter", 13.25f, 8.2f),
            walk(13.25f, 9.7f),
            pick(item(2, "Shirt"), 14.8f, 11.4f),
            pick(item(2, "Socks"), 11.95f, 11.3f),
            walk(13.25f, 10.0f), walk(13.25f, 9.3f), walk(13.25f, 8.25f),
            walk(7.0f, 8.25f),
            open(kDoors + "Door_Bathroom", 7.0f, 8.15f),
            walk(7.0f, 9.6f),
            pick(item(2, "Towel"), 6.8f, 10.6f),
            walk(7.0f, 9.6f), walk(7.0f, 8.25f),
            walk(9.75f, 8.25f),
            open(kDoors + "Door_Laundry", 9.75f, 8.2f),
            walk(9.75f, 9.6f), walk(9.75f, 11.4f),
            pick(item(2, "Washer_Spot"), 9.45f, 12.45f),
            pick(item(2, "Washer_Button"), 9.45f, 12.45f),
        }},
    };
    for (auto& r : routes_4_to_11()) all.push_back(std::move(r));
    return all;
}

}  // namespace hd::test
