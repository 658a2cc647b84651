#pragma once
// The bot's way through levels 12 to 20 (indices 11 to 19), as walkthrough_routes.h does for the
// first ones: waypoints on the floor and where to stand to open a door or pick an item.
#include <vector>

#include "game/levels/walkthrough_routes.h"

namespace hd::test {

inline std::vector<Route> later_routes() {
    return {
        {11, join(
                 // Ironing: out to the clothesline, the shirt and the dress; in to the ironing board
                 // in the laundry; the ironed pile into the wardrobe.
                 out_of_garden_door(), walk(by(garden("Clothesline"), -2.4f, 1.5f)),
                 walk(by(garden("Clothesline"), -2.4f, -1.2f)), pick(item(11, "Shirt"), 0.0f, 0.85f),
                 pick(item(11, "Dress"), 0.0f, 0.85f), walk(by(garden("Clothesline"), 2.2f, -1.2f)),
                 walk(by(garden("Patio"), -1.1f, -2.4f)), walk(at_door("Garden_Door", -0.8f)),
                 walk(at_door("Garden_Door", 0.8f)), walk(by(furniture("Kitchen", "Stove"), 0.2f, 1.625f)),
                 walk(at_door("Door_Kitchen_Corridor", 1.2f)), open(door("Door_Kitchen_Corridor"), 0.0f, 0.7f),
                 walk(at_door("Door_Kitchen_Corridor", -0.75f)), into_laundry(), walk(at_door("Door_Laundry", 2.0f)),
                 pick(item(11, "Board_Spot"), 0.85f, 0.0f), pick(item(11, "Iron"), 0.85f, 0.35f),
                 pick(item(11, "Folded"), 0.2f, 0.85f), walk(at_door("Door_Laundry", 0.6f)),
                 walk(at_door("Door_Laundry", -0.75f)), walk(at_door("Door_Parents", -0.75f)),
                 open(door("Door_Parents"), 0.0f, -0.9f), walk(at_door("Door_Parents", 0.7f)),
                 walk(by(furniture("Parents_Bedroom", "Wardrobe"), -0.6f, 1.125f)),
                 pick(item(11, "Wardrobe_Spot"), -0.705f, 0.0f))},
        {12,
         join(
             // Homework: the school bag on the living-room sofa, the pencil case on the hall
             // table, then her desk and the lamp.
             open(door("Door_Daughter"), 0.0f, 0.8f), walk(at_door("Door_Daughter", -0.75f)),
             walk(at_door("Passage_1", 0.75f)), walk(at_door("Passage_1", -1.0f)), walk(at_door("Door_Living", -1.0f)),
             open(door("Door_Living"), 0.0f, -0.6f), walk(at_door("Door_Living", 0.8f)),
             walk(by(furniture("Living_Room", "Floor_Lamp"), 0.6f, 1.3f)), pick(item(12, "School_Bag"), 0.652f, 0.623f),
             walk(at_door("Door_Living", 0.8f)), walk(by(door("Door_Living"), 0.15f, -1.2f)),
             pick(item(12, "Pencils"), 0.0f, -0.7f), walk(at_door("Passage_1", -0.5f)),
             walk(at_door("Passage_1", 0.75f)), walk(at_door("Door_Daughter", -0.75f)),
             walk(at_door("Door_Daughter", 0.7f)), walk(by(furniture("Daughter_Room", "Bookshelf"), -0.5f, 1.365f)),
             pick(item(12, "Desk_Spot"), 0.68f, -0.65f), pick(item(12, "Lamp_Switch"), 0.8f, -0.25f))},
        {13,
         join(
             // Nap time: the bottle in the kitchen, the teddy in the daughter's room, the
             // pacifier and the crib in the baby's room, then the curtains.
             corridor_to_kitchen(), walk(by(furniture("Kitchen", "Fridge"), 0.475f, 1.105f)),
             walk(by(furniture("Kitchen", "Counter_Corner"), 0.71f, 1.125f)), pick(item(13, "Bottle"), -0.8f, 0.0f),
             walk(by(furniture("Kitchen", "Counter_Corner"), 0.71f, 1.125f)),
             walk(by(furniture("Kitchen", "Fridge"), 0.475f, 1.105f)), walk(at_door("Door_Kitchen_Corridor", 0.5f)),
             walk(at_door("Door_Kitchen_Corridor", -0.75f)), into_daughters_room(), pick(item(13, "Teddy"), 0.0f, 0.7f),
             walk(at_door("Door_Daughter", 0.7f)), walk(at_door("Door_Daughter", -0.75f)), into_babys_room(),
             walk(by(furniture("Baby_Room", "Changing_Table"), 1.0f, 1.05f)), pick(item(13, "Pacifier"), 0.0f, 0.7f),
             pick(item(13, "Crib_Spot"), 0.0f, -1.175f), pick(item(13, "Curtains"), -0.25f, -1.0f))},
        {14, join(
                 // Welcome home: the front door, his briefcase, the letterbox by the path, the
                 // slippers on the shoe rack, the father on the sofa, the pot and the table.
                 open(door("Door_Living"), 0.0f, 0.6f), walk(at_door("Door_Living", -0.6f)),
                 walk(at_door("Front_Door", 2.0f)), open(door("Front_Door"), 0.0f, 0.8f),
                 pick(item(14, "Briefcase"), 0.0f, 1.07f), walk(at_door("Front_Door", -1.2f)),
                 walk(by(door("Front_Door"), 0.5f, -2.4f)), pick(item(14, "Newspaper"), 0.0f, -0.59f),
                 walk(at_door("Front_Door", -1.2f)), walk(at_door("Front_Door", 0.6f)),
                 walk(by(furniture("Hall", "Door_Mat"), 0.4f, 0.25f)), pick(item(14, "Slippers"), 0.0f, 0.72f),
                 walk(at_door("Door_Living", -1.0f)), walk(at_door("Door_Living", 0.8f)),
                 walk(by(furniture("Living_Room", "Bookshelf"), 0.9f, 0.965f)),
                 walk(by(furniture("Living_Room", "Coffee_Table"), -1.0f, 0.75f)),
                 pick(item(14, "Father_Spot"), -0.75f, 0.65f),
                 walk(by(furniture("Living_Room", "Coffee_Table"), -1.0f, 0.75f)),
                 walk(by(furniture("Living_Room", "Bookshelf"), 0.9f, 0.965f)), walk(at_door("Door_Living", 0.8f)),
                 hall_to_kitchen(), walk(at_door("Door_Kitchen_Corridor", 2.0f)),
                 walk(by(furniture("Kitchen", "Counter_North"), -0.35f, 1.125f)), pick(item(14, "Pot"), 0.0f, -0.69f),
                 walk(by(furniture("Kitchen", "Chair_N2"), -1.1f, -0.95f)), pick(item(14, "Table_Spot"), 1.3f, 0.0f))},
        {15, join(
                 // Spring cleaning: the broom in the laundry, the dust in the hall, the mop and
                 // bucket, a moment's mopping on the muddy kitchen floor, then the kitchen window.
                 into_laundry(), walk(by(door("Door_Laundry"), 0.25f, 1.4f)), pick(item(15, "Broom"), -0.8f, 0.0f),
                 walk(at_door("Door_Laundry", 0.6f)), walk(at_door("Door_Laundry", -0.75f)),
                 walk(at_door("Passage_1", -0.5f)), pick(item(15, "Dust_1"), 0.25f, 0.85f),
                 walk(by(furniture("Hall", "Hall_Table"), -1.0f, 0.945f)), pick(item(15, "Dust_2"), -0.661f, 0.555f),
                 walk(by(furniture("Hall", "Hall_Table"), -0.4f, 1.345f)), walk(by(door("Passage_1"), -0.2f, -1.4f)),
                 pick(item(15, "Mop"), 0.7f, -0.55f), walk(by(furniture("Hall", "Hall_Table"), -1.0f, 1.145f)),
                 hall_to_kitchen(), walk(by(furniture("Kitchen", "Chair_S1"), -1.3f, -0.75f)),
                 walk(by(furniture("Kitchen", "Chair_S2"), 1.6f, -0.75f)), stay(item(15, "Mop_Zone"), 0.0f, 0.0f),
                 walk(by(furniture("Kitchen", "Chair_S2"), 0.6f, -0.95f)), pick(item(15, "Window/Pane"), 0.0f, 0.86f))},
        {16,
         join(
             // Birthday: the gifts and the balloons in the bedroom, the table, the cake in the
             // fridge, the candles, and the cake on the table.
             walk(at_door("Door_Parents", -0.75f)), open(door("Door_Parents"), 0.0f, -0.9f),
             walk(at_door("Door_Parents", 0.7f)), walk(by(furniture("Parents_Bedroom", "Dresser"), -0.5f, 1.7f)),
             pick(item(16, "Gifts"), 0.0f, -1.05f), pick(item(16, "Balloons"), 0.9f, 0.0f),
             walk(at_door("Door_Parents", 0.7f)), walk(at_door("Door_Parents", -0.75f)), corridor_to_kitchen(),
             walk(at_door("Door_Kitchen_Corridor", 1.3f)), walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -0.95f)),
             pick(item(16, "Table_Spot"), 1.3f, 0.0f), walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -0.95f)),
             walk(by(furniture("Kitchen", "Toaster"), 0.15f, 1.275f)),
             open(furniture("Kitchen", "Fridge"), 0.0f, 1.305f), pick(item(16, "Cake"), 0.0f, -1.0f),
             pick(item(16, "Candles"), 0.0f, 0.8f), walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -0.95f)),
             pick(item(16, "Cake_Spot"), 1.05f, 0.0f))},
        {17,
         join(
             // Rainy day: the living-room window, the kitchen window, the basket under the
             // clothesline, the basket inside, the towels and the mat by the garden door.
             walk(at_door("Door_Living", -1.0f)), open(door("Door_Living"), 0.0f, -0.6f),
             walk(by(door("Door_Living"), -0.55f, 0.8f)), walk(by(furniture("Living_Room", "Toy_Box"), -1.8f, 0.85f)),
             pick(item(17, "Living_Window"), 1.0f, 0.0f), walk(by(furniture("Living_Room", "Toy_Box"), -1.8f, 0.85f)),
             walk(by(door("Door_Living"), -0.55f, 0.8f)), walk(at_door("Door_Living", -0.6f)), hall_to_kitchen(),
             walk(by(furniture("Kitchen", "Chair_S1"), -1.3f, -0.75f)), pick(item(17, "Kitchen_Window"), 0.0f, 0.9f),
             walk(by(door("Garden_Door"), -1.4f, 1.6f)), walk(at_door("Garden_Door", 1.6f)), out_of_garden_door(),
             walk(by(garden("Patio"), -1.1f, -2.4f)), walk(by(garden("Clothesline"), 2.3f, -1.8f)),
             walk(by(garden("Clothesline"), 0.9f, -1.9f)), pick(item(17, "Basket"), 0.0f, -1.0f),
             walk(by(garden("Clothesline"), 2.3f, -1.8f)), walk(by(garden("Patio"), -1.1f, -2.4f)),
             walk(at_door("Garden_Door", -0.8f)), walk(at_door("Garden_Door", 0.6f)),
             pick(item(17, "Basket_Spot"), 0.8f, 0.7f), pick(item(17, "Towels"), 0.0f, -0.8f),
             pick(item(17, "Mat_Spot"), 0.1f, 0.9f))},
        {18,
         join(
             // Sick day: the thermometer in the bathroom, the medicine, the stove and the soup in
             // the kitchen, the blanket on her dresser and her bed.
             into_bathroom(), walk(by(door("Door_Bathroom"), -0.2f, 1.8f)), pick(item(18, "Thermometer"), 0.25f, 0.9f),
             walk(at_door("Door_Bathroom", 0.6f)), walk(at_door("Door_Bathroom", -0.75f)), corridor_to_kitchen(),
             walk(by(furniture("Kitchen", "Fridge"), 0.475f, 1.105f)),
             walk(by(furniture("Kitchen", "Stove"), -0.3f, 1.125f)), pick(item(18, "Medicine"), 0.0f, 0.8f),
             pick(item(18, "Stove"), 0.0f, -0.69f), pick(item(18, "Tray"), 0.0f, 0.75f),
             walk(by(furniture("Kitchen", "Fridge"), 0.475f, 1.105f)), walk(at_door("Door_Kitchen_Corridor", 0.5f)),
             walk(at_door("Door_Kitchen_Corridor", -0.75f)), into_daughters_room(),
             pick(item(18, "Blanket"), 0.0f, -0.75f), walk(by(furniture("Daughter_Room", "Dresser"), 0.9f, 1.6f)),
             pick(item(18, "Bed_Spot"), -1.05f, -0.6f))},
        {19, join(
                 // Family picnic: the basket on the table, the lemonade and the sandwiches by the
                 // sink, the blanket on the garden bench, and the spot by the big tree.
                 walk(by(furniture("Kitchen", "Chair_N1"), 1.1f, -0.95f)),
                 walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -0.95f)), pick(item(19, "Basket"), 0.0f, 0.7f),
                 walk(by(furniture("Kitchen", "Counter_Corner"), 0.61f, 1.625f)),
                 pick(item(19, "Lemonade"), 0.0f, 0.8f), walk(by(furniture("Kitchen", "Sink"), -0.5f, 1.025f)),
                 pick(item(19, "Sandwiches"), -0.8f, 0.0f), walk(at_door("Garden_Door", 1.6f)), out_of_garden_door(),
                 walk(by(garden("Patio"), -1.3f, -2.4f)), walk(by(garden("Clothesline"), 2.2f, -2.0f)),
                 walk(by(garden("Bench"), 1.0f, 1.1f)), pick(item(19, "Blanket"), 0.0f, 0.85f),
                 walk(by(garden("Clothesline"), 1.5f, -3.0f)), pick(item(19, "Picnic_Spot"), -1.2f, 0.0f))},
    };
}

}  // namespace hd::test
