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
                 out_of_garden_door(), walk(12.6f, -5.5f), walk(12.6f, -8.2f), pick(item(11, "Shirt"), 14.0f, -8.2f),
                 pick(item(11, "Dress"), 15.3f, -8.2f), walk(17.2f, -8.2f), walk(17.4f, -4.0f), walk(18.0f, -0.8f),
                 walk(18.0f, 0.8f), walk(16.0f, 5.5f), walk(12.5f, 6.3f),
                 open(kDoors + "Door_Kitchen_Corridor", 12.5f, 6.8f), walk(12.5f, 8.25f), into_laundry(),
                 walk(9.75f, 11.0f), pick(item(11, "Board_Spot"), 9.75f, 11.6f), pick(item(11, "Iron"), 9.75f, 11.6f),
                 pick(item(11, "Folded"), 9.75f, 11.6f), walk(9.75f, 9.6f), walk(9.75f, 8.25f), walk(3.0f, 8.25f),
                 open(kDoors + "Door_Parents", 3.0f, 8.1f), walk(3.0f, 9.7f), walk(4.0f, 10.6f),
                 pick(item(11, "Wardrobe_Spot"), 4.05f, 11.2f))},
        {12, join(
                 // Homework: the school bag on the living-room sofa, the pencil case on the hall
                 // table, then her desk and the lamp.
                 open(kDoors + "Door_Daughter", 13.25f, 9.8f), walk(13.25f, 8.25f), walk(9.5f, 8.25f), walk(9.5f, 6.5f),
                 walk(9.0f, 3.75f), open(kDoors + "Door_Living", 8.6f, 3.75f), walk(7.2f, 3.75f), walk(5.6f, 5.3f),
                 pick(item(12, "School_Bag"), 4.75f, 5.0f), walk(7.2f, 3.75f), walk(9.2f, 3.9f),
                 pick(item(12, "Pencils"), 10.0f, 5.75f), walk(9.5f, 7.0f), walk(9.5f, 8.25f), walk(13.25f, 8.25f),
                 walk(13.25f, 9.7f), walk(12.6f, 10.8f), pick(item(12, "Desk_Spot"), 12.1f, 11.6f),
                 pick(item(12, "Lamp_Switch"), 12.1f, 11.6f))},
        {13, join(
                 // Nap time: the bottle in the kitchen, the teddy in the daughter's room, the
                 // pacifier and the crib in the baby's room, then the curtains.
                 corridor_to_kitchen(), walk(13.5f, 6.0f), walk(17.5f, 6.0f), pick(item(13, "Bottle"), 18.7f, 6.2f),
                 walk(17.5f, 6.0f), walk(13.5f, 6.0f), walk(12.5f, 7.0f), walk(12.5f, 8.25f), into_daughters_room(),
                 pick(item(13, "Teddy"), 14.35f, 10.05f), walk(13.25f, 9.7f), walk(13.25f, 8.25f), into_babys_room(),
                 walk(16.9f, 11.5f), pick(item(13, "Pacifier"), 16.65f, 12.4f),
                 pick(item(13, "Crib_Spot"), 18.8f, 12.3f), pick(item(13, "Curtains"), 17.5f, 12.8f))},
        {14, join(
                 // Welcome home: the front door, his briefcase, the letterbox by the path, the
                 // slippers on the shoe rack, the father on the sofa, the pot and the table.
                 open(kDoors + "Door_Living", 7.4f, 3.75f), walk(8.6f, 3.75f), walk(9.5f, 2.0f),
                 open(kDoors + "Front_Door", 9.5f, 0.8f), pick(item(14, "Briefcase"), 9.5f, 0.45f), walk(9.5f, -1.2f),
                 walk(10.0f, -2.4f), pick(item(14, "Newspaper"), 9.95f, -3.0f), walk(9.5f, -1.2f), walk(9.5f, 0.6f),
                 walk(9.9f, 1.0f), pick(item(14, "Slippers"), 10.0f, 1.3f), walk(9.0f, 3.75f), walk(7.2f, 3.75f),
                 walk(5.6f, 6.3f), walk(2.5f, 6.3f), pick(item(14, "Father_Spot"), 2.3f, 5.6f), walk(2.5f, 6.3f),
                 walk(5.6f, 6.3f), walk(7.2f, 3.75f), hall_to_kitchen(), walk(12.5f, 5.5f), walk(15.5f, 6.0f),
                 pick(item(14, "Pot"), 16.06f, 6.3f), walk(15.5f, 5.0f), pick(item(14, "Table_Spot"), 15.3f, 3.2f))},
        {15, join(
                 // Spring cleaning: the broom in the laundry, the dust in the hall, the mop and
                 // bucket, a moment's mopping on the muddy kitchen floor, then the kitchen window.
                 into_laundry(), walk(10.0f, 10.4f), pick(item(15, "Broom"), 10.0f, 10.5f), walk(9.75f, 9.6f),
                 walk(9.75f, 8.25f), walk(9.5f, 7.0f), pick(item(15, "Dust_1"), 9.45f, 6.05f), walk(9.8f, 4.6f),
                 pick(item(15, "Dust_2"), 9.75f, 3.15f), walk(9.4f, 5.2f), walk(9.3f, 6.1f),
                 pick(item(15, "Mop"), 9.15f, 6.35f), walk(9.6f, 4.6f), hall_to_kitchen(), walk(12.3f, 1.6f),
                 walk(16.0f, 1.6f), stay(item(15, "Mop_Zone"), 17.4f, 1.3f), walk(15.0f, 1.4f),
                 pick(item(15, "Window/Pane"), 14.0f, 0.95f))},
        {16, join(
                 // Birthday: the gifts and the balloons in the bedroom, the table, the cake in the
                 // fridge, the candles, and the cake on the table.
                 walk(3.0f, 8.25f), open(kDoors + "Door_Parents", 3.0f, 8.1f), walk(3.0f, 9.7f), walk(2.0f, 10.5f),
                 pick(item(16, "Gifts"), 2.0f, 10.9f), pick(item(16, "Balloons"), 1.2f, 10.0f), walk(3.0f, 9.7f),
                 walk(3.0f, 8.25f), corridor_to_kitchen(), walk(12.5f, 6.2f), walk(15.3f, 5.0f),
                 pick(item(16, "Table_Spot"), 15.3f, 3.2f), walk(15.3f, 5.0f), walk(14.6f, 5.8f),
                 open("/House/Rooms/Kitchen/Furniture/Fridge", 13.975f, 5.8f), pick(item(16, "Cake"), 13.975f, 6.0f),
                 pick(item(16, "Candles"), 15.0f, 6.2f), walk(15.3f, 5.0f), pick(item(16, "Cake_Spot"), 15.3f, 3.2f))},
        {17, join(
                 // Rainy day: the living-room window, the kitchen window, the basket under the
                 // clothesline, the basket inside, the towels and the mat by the garden door.
                 walk(9.0f, 3.75f), open(kDoors + "Door_Living", 8.6f, 3.75f), walk(7.2f, 3.2f), walk(1.2f, 3.2f),
                 pick(item(17, "Living_Window"), 1.1f, 3.75f), walk(1.2f, 3.2f), walk(7.2f, 3.2f), walk(8.6f, 3.75f),
                 hall_to_kitchen(), walk(12.3f, 1.6f), pick(item(17, "Kitchen_Window"), 14.0f, 1.0f), walk(16.6f, 1.6f),
                 walk(18.0f, 1.6f), out_of_garden_door(), walk(17.4f, -4.0f), walk(17.3f, -8.8f), walk(15.9f, -8.9f),
                 pick(item(17, "Basket"), 15.0f, -8.9f), walk(17.3f, -8.8f), walk(17.4f, -4.0f), walk(18.0f, -0.8f),
                 walk(18.0f, 0.6f), pick(item(17, "Basket_Spot"), 18.0f, 1.7f), pick(item(17, "Towels"), 18.75f, 2.3f),
                 pick(item(17, "Mat_Spot"), 18.7f, 1.7f))},
        {18, join(
                 // Sick day: the thermometer in the bathroom, the medicine, the stove and the soup in
                 // the kitchen, the blanket on her dresser and her bed.
                 into_bathroom(), walk(6.8f, 10.8f), pick(item(18, "Thermometer"), 6.75f, 11.3f), walk(7.0f, 9.6f),
                 walk(7.0f, 8.25f), corridor_to_kitchen(), walk(13.5f, 6.0f), walk(16.5f, 6.0f),
                 pick(item(18, "Medicine"), 17.3f, 6.2f), pick(item(18, "Stove"), 16.06f, 6.3f),
                 pick(item(18, "Tray"), 15.1f, 6.25f), walk(13.5f, 6.0f), walk(12.5f, 7.0f), walk(12.5f, 8.25f),
                 into_daughters_room(), pick(item(18, "Blanket"), 14.35f, 10.3f), walk(13.6f, 11.2f),
                 pick(item(18, "Bed_Spot"), 13.75f, 12.0f))},
        {19, join(
                 // Family picnic: the basket on the table, the lemonade and the sandwiches by the
                 // sink, the blanket on the garden bench, and the spot by the big tree.
                 walk(12.5f, 5.0f), walk(15.3f, 5.0f), pick(item(19, "Basket"), 15.3f, 3.2f), walk(17.6f, 5.5f),
                 pick(item(19, "Lemonade"), 18.75f, 6.0f), walk(18.6f, 4.0f),
                 pick(item(19, "Sandwiches"), 18.75f, 2.6f), walk(18.0f, 1.6f), out_of_garden_door(),
                 walk(17.2f, -4.0f), walk(17.2f, -9.0f), walk(14.0f, -10.4f), pick(item(19, "Blanket"), 13.0f, -10.6f),
                 walk(16.5f, -10.0f), pick(item(19, "Picnic_Spot"), 19.2f, -9.3f))},
    };
}

}  // namespace hd::test
