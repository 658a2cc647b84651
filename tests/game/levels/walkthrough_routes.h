#pragma once
// The bot's way through each designed level: waypoints on the floor (x, z in metres), and where
// to stand to open a door or pick an item. They follow the doorways' centre lines.
#include <utility>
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

// A route's steps in order, from single steps and legs (runs of steps several routes share).
inline void add(std::vector<RouteStep>& to, RouteStep s) { to.push_back(std::move(s)); }
inline void add(std::vector<RouteStep>& to, const std::vector<RouteStep>& leg) {
    to.insert(to.end(), leg.begin(), leg.end());
}
template <class... Parts>
std::vector<RouteStep> join(Parts&&... parts) {
    std::vector<RouteStep> out;
    (add(out, std::forward<Parts>(parts)), ...);
    return out;
}

// Through the doors off the corridor (z 8.25) on their centre lines: to the door, open it, one
// step in; out again the same way. The kitchen's hall door and the garden door likewise.
inline std::vector<RouteStep> corridor_to_kitchen() {
    return {walk(12.5f, 8.25f), open(kDoors + "Door_Kitchen_Corridor", 12.5f, 8.45f), walk(12.5f, 7.0f)};
}
inline std::vector<RouteStep> into_daughters_room() {
    return {walk(13.25f, 8.25f), open(kDoors + "Door_Daughter", 13.25f, 8.2f), walk(13.25f, 9.7f)};
}
inline std::vector<RouteStep> out_of_daughters_room() {
    return {walk(13.25f, 10.0f), walk(13.25f, 9.3f), walk(13.25f, 8.25f)};
}
inline std::vector<RouteStep> into_babys_room() {
    return {walk(17.75f, 8.25f), open(kDoors + "Door_Baby", 17.75f, 8.1f), walk(17.75f, 9.6f)};
}
inline std::vector<RouteStep> out_of_babys_room() {
    return {walk(17.75f, 10.0f), walk(17.75f, 9.3f), walk(17.75f, 8.25f)};
}
inline std::vector<RouteStep> into_laundry() {
    return {walk(9.75f, 8.25f), open(kDoors + "Door_Laundry", 9.75f, 8.2f), walk(9.75f, 9.6f)};
}
inline std::vector<RouteStep> out_of_laundry() { return {walk(9.75f, 11.0f), walk(9.75f, 9.3f), walk(9.75f, 8.25f)}; }
inline std::vector<RouteStep> into_bathroom() {
    return {walk(7.0f, 8.25f), open(kDoors + "Door_Bathroom", 7.0f, 8.15f), walk(7.0f, 9.6f)};
}
inline std::vector<RouteStep> hall_to_kitchen() {
    return {walk(10.3f, 3.75f), open(kDoors + "Door_Kitchen_Hall", 10.4f, 3.75f), walk(11.9f, 3.75f)};
}
inline std::vector<RouteStep> out_of_garden_door() {
    return {open(kDoors + "Garden_Door", 18.0f, 0.75f), walk(18.0f, -0.8f)};
}

std::vector<Route> routes_4_to_11();

inline std::vector<Route> routes() {
    std::vector<Route> all = {
        {0, join(
                // Good morning: the bedroom door, the milk in the kitchen, the crib.
                open(kDoors + "Door_Parents", 3.0f, 10.0f), walk(3.0f, 9.3f), walk(3.0f, 8.25f), corridor_to_kitchen(),
                walk(12.5f, 6.2f), pick(item(0, "Milk_Bottle"), 15.55f, 6.3f), walk(12.5f, 6.2f), walk(12.5f, 7.0f),
                walk(12.5f, 8.25f), into_babys_room(), walk(17.9f, 11.0f), pick(item(0, "Crib_Spot"), 18.8f, 12.3f))},
        {1, join(
                // Breakfast: the kitchen door, bread, toaster, plate, fridge, juice, the table.
                open(kDoors + "Door_Kitchen_Hall", 9.95f, 3.75f), walk(11.0f, 3.75f), walk(11.9f, 3.75f),
                walk(12.5f, 5.5f), pick(item(1, "Bread"), 15.3f, 6.3f), pick(item(1, "Toaster_Spot"), 14.75f, 6.3f),
                walk(16.5f, 6.0f), pick(item(1, "Plate"), 18.7f, 5.75f), walk(15.5f, 5.9f),
                open("/House/Rooms/Kitchen/Furniture/Fridge", 13.975f, 5.8f), pick(item(1, "Juice"), 13.975f, 6.0f),
                walk(15.3f, 5.0f), pick(item(1, "Table_Spot"), 15.3f, 3.2f))},
        {2, join(
                // Laundry day: the shirt and socks in the daughter's room, the towel in the bathroom,
                // then the washing machine.
                into_daughters_room(), pick(item(2, "Shirt"), 14.8f, 11.4f), pick(item(2, "Socks"), 11.95f, 11.3f),
                out_of_daughters_room(), into_bathroom(), pick(item(2, "Towel"), 6.8f, 10.6f), walk(7.0f, 9.6f),
                walk(7.0f, 8.25f), into_laundry(), walk(9.75f, 11.4f), pick(item(2, "Washer_Spot"), 9.45f, 12.45f),
                pick(item(2, "Washer_Button"), 9.45f, 12.45f))},
    };
    for (auto& r : routes_4_to_11()) all.push_back(std::move(r));
    return all;
}

}  // namespace hd::test
