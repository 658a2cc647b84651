#pragma once
// The bot's way through each designed level: waypoints on the floor, and where to stand to open a
// door or pick an item, each told from a door, a piece of furniture or the task's own target in
// the loaded scene (walkthrough_bot.h's Place), so moving them in tools/house moves the routes.
// The ways through the house follow the doorways' centre lines.
#include <utility>
#include <vector>

#include "game/levels/walkthrough_bot.h"

namespace hd::test {

struct Route {
    int level;  // index
    std::vector<RouteStep> steps;
};

// The things routes are told from, by the names the house generator gives them.
inline std::string door(const char* name) { return std::string("/House/Doors/") + name; }
inline std::string furniture(const char* room, const char* piece) {
    return std::string("/House/Rooms/") + room + "/Furniture/" + piece;
}
inline std::string garden(const char* piece) { return std::string("/House/Garden/") + piece; }
inline std::string item(int level, const char* name) {
    return "/Levels/Level_" + std::to_string(level + 1) + "/Content/" + name;
}

inline Place by(std::string near, float x, float z) { return {std::move(near), x, z}; }
// On a doorway's centre line, `z` metres into the room its door opens into (before it: negative).
inline Place at_door(const char* name, float z) { return {door(name), 0, z}; }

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

// Through the doors off the corridor on their centre lines: from the corridor's middle to the
// door, open it, one step in; out again the same way. The kitchen's hall door and the garden door
// likewise.
inline std::vector<RouteStep> corridor_to_kitchen() {
    return {walk(at_door("Door_Kitchen_Corridor", -0.75f)), open(door("Door_Kitchen_Corridor"), 0.0f, -0.95f),
            walk(at_door("Door_Kitchen_Corridor", 0.5f))};
}
inline std::vector<RouteStep> into_daughters_room() {
    return {walk(at_door("Door_Daughter", -0.75f)), open(door("Door_Daughter"), 0.0f, -0.8f),
            walk(at_door("Door_Daughter", 0.7f))};
}
inline std::vector<RouteStep> out_of_daughters_room() {
    return {walk(at_door("Door_Daughter", 1.0f)), walk(at_door("Door_Daughter", 0.3f)),
            walk(at_door("Door_Daughter", -0.75f))};
}
inline std::vector<RouteStep> into_babys_room() {
    return {walk(at_door("Door_Baby", -0.75f)), open(door("Door_Baby"), 0.0f, -0.9f), walk(at_door("Door_Baby", 0.6f))};
}
inline std::vector<RouteStep> out_of_babys_room() {
    return {walk(at_door("Door_Baby", 1.0f)), walk(at_door("Door_Baby", 0.3f)), walk(at_door("Door_Baby", -0.75f))};
}
inline std::vector<RouteStep> into_laundry() {
    return {walk(at_door("Door_Laundry", -0.75f)), open(door("Door_Laundry"), 0.0f, -0.8f),
            walk(at_door("Door_Laundry", 0.6f))};
}
inline std::vector<RouteStep> out_of_laundry() {
    return {walk(at_door("Door_Laundry", 2.0f)), walk(at_door("Door_Laundry", 0.3f)),
            walk(at_door("Door_Laundry", -0.75f))};
}
inline std::vector<RouteStep> into_bathroom() {
    return {walk(at_door("Door_Bathroom", -0.75f)), open(door("Door_Bathroom"), 0.0f, -0.85f),
            walk(at_door("Door_Bathroom", 0.6f))};
}
inline std::vector<RouteStep> hall_to_kitchen() {
    return {walk(at_door("Door_Kitchen_Hall", -0.7f)), open(door("Door_Kitchen_Hall"), 0.0f, -0.6f),
            walk(at_door("Door_Kitchen_Hall", 0.9f))};
}
inline std::vector<RouteStep> out_of_garden_door() {
    return {open(door("Garden_Door"), 0.0f, 0.75f), walk(at_door("Garden_Door", -0.8f))};
}

std::vector<Route> routes_4_to_11();

inline std::vector<Route> routes() {
    std::vector<Route> all = {
        {0,
         join(
             // Good morning: the bedroom door, the milk in the kitchen, the crib.
             open(door("Door_Parents"), 0.0f, 1.0f), walk(at_door("Door_Parents", 0.3f)),
             walk(at_door("Door_Parents", -0.75f)), corridor_to_kitchen(), walk(at_door("Door_Kitchen_Corridor", 1.3f)),
             pick(item(0, "Milk_Bottle"), 0.0f, -0.82f), walk(at_door("Door_Kitchen_Corridor", 1.3f)),
             walk(at_door("Door_Kitchen_Corridor", 0.5f)), walk(at_door("Door_Kitchen_Corridor", -0.75f)),
             into_babys_room(), walk(by(door("Door_Baby"), 0.15f, 2.0f)), pick(item(0, "Crib_Spot"), 0.0f, -1.175f))},
        {1, join(
                // Breakfast: the kitchen door, bread, toaster, plate, fridge, juice, the table.
                open(door("Door_Kitchen_Hall"), 0.0f, -1.05f), walk(at_door("Door_Kitchen_Hall", 0.0f)),
                walk(at_door("Door_Kitchen_Hall", 0.9f)), walk(at_door("Door_Kitchen_Corridor", 2.0f)),
                pick(item(1, "Bread"), 0.0f, -0.8f), pick(item(1, "Toaster_Spot"), 0.0f, -0.775f),
                walk(by(furniture("Kitchen", "Stove"), -0.3f, 1.125f)), pick(item(1, "Plate"), 0.0f, 0.8f),
                walk(by(furniture("Kitchen", "Counter_North"), -0.35f, 1.225f)),
                open(furniture("Kitchen", "Fridge"), 0.0f, 1.305f), pick(item(1, "Juice"), 0.0f, 1.02f),
                walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -0.95f)), pick(item(1, "Table_Spot"), 1.3f, 0.0f))},
        {2, join(
                // Laundry day: the shirt and socks in the daughter's room, the towel in the bathroom,
                // then the washing machine.
                into_daughters_room(), pick(item(2, "Shirt"), 0.174f, -0.985f), pick(item(2, "Socks"), 0.0f, -1.0f),
                out_of_daughters_room(), into_bathroom(), pick(item(2, "Towel"), 0.95f, 0.0f),
                walk(at_door("Door_Bathroom", 0.6f)), walk(at_door("Door_Bathroom", -0.75f)), into_laundry(),
                walk(by(furniture("Laundry", "Ironing_Board"), 0.2f, 0.85f)),
                pick(item(2, "Washer_Spot"), 0.25f, -0.755f), pick(item(2, "Washer_Button"), 0.07f, -0.815f))},
    };
    for (auto& r : routes_4_to_11()) all.push_back(std::move(r));
    return all;
}

}  // namespace hd::test
