// The bot's ways through levels 4 to 11.
#include "game/levels/walkthrough_routes.h"

namespace hd::test {

std::vector<Route> routes_4_to_11() {
    return {
        {3, join(
                // School run: the bag in the daughter's room, the bottle and the lunch box in the
                // kitchen, then the daughter by the front door.
                into_daughters_room(), walk(12.6f, 10.9f), pick(item(3, "School_Bag"), 12.2f, 11.7f),
                out_of_daughters_room(), corridor_to_kitchen(), walk(12.5f, 6.2f), walk(16.5f, 6.0f),
                pick(item(3, "Water_Bottle"), 18.75f, 5.5f), walk(16.0f, 5.0f), pick(item(3, "Lunch_Box"), 15.5f, 3.3f),
                walk(15.3f, 5.2f), walk(12.5f, 6.2f), walk(12.5f, 7.0f), walk(12.5f, 8.25f), walk(9.5f, 8.25f),
                walk(9.5f, 7.0f), pick(item(3, "Daughter_Spot"), 9.5f, 2.2f))},
        {4, join(
                // Tidy up: a toy in each of the baby's and the daughter's rooms, one on the hall table,
                // two in the living room, then the toy box. The doors open as the bot looks at them.
                into_babys_room(), walk(17.2f, 11.2f), pick(item(4, "Rattle"), 16.85f, 12.3f), out_of_babys_room(),
                into_daughters_room(), walk(14.0f, 10.6f), pick(item(4, "Doll"), 14.6f, 11.25f),
                out_of_daughters_room(), walk(9.5f, 8.25f), walk(9.5f, 7.0f), pick(item(4, "Toy_Car"), 9.8f, 5.6f),
                walk(9.5f, 3.75f), open(kDoors + "Door_Living", 8.95f, 3.75f), walk(7.0f, 3.75f), walk(5.6f, 4.6f),
                pick(item(4, "Teddy"), 4.75f, 4.95f), pick(item(4, "Ball"), 4.75f, 5.75f), walk(5.75f, 5.0f),
                walk(5.65f, 3.2f), walk(1.6f, 2.6f), pick(item(4, "Box_Spot"), 1.3f, 1.4f))},
        {5, join(
                // Green thumb: the watering can on the washing machine, out of the front door, the
                // three flower boxes.
                into_laundry(), walk(9.6f, 11.4f), pick(item(5, "Watering_Can"), 9.3f, 12.55f), out_of_laundry(),
                walk(9.5f, 7.0f), walk(9.5f, 2.0f), open(kDoors + "Front_Door", 9.5f, 0.95f), walk(9.5f, -0.6f),
                walk(9.5f, -1.6f), walk(7.5f, -2.9f), pick(item(5, "Garden/Plant_3"), 6.5f, -3.0f),
                pick(item(5, "Garden/Plant_2"), 4.5f, -3.0f), pick(item(5, "Garden/Plant_1"), 2.5f, -3.0f))},
        {6, join(
                // Special delivery: from the living room to the front door, the parcel on the
                // doorstep, then the hall table.
                walk(7.0f, 3.75f), open(kDoors + "Door_Living", 7.05f, 3.75f), walk(8.9f, 3.75f), walk(9.5f, 2.0f),
                open(kDoors + "Front_Door", 9.5f, 0.95f), pick(item(6, "Parcel"), 9.5f, 0.5f), walk(9.5f, 3.0f),
                pick(item(6, "Table_Spot"), 9.8f, 5.56f))},
        {7,
         join(
             // Bath time: the tap, a towel from the laundry, the duck and the baby from her room,
             // then the bath.
             into_bathroom(), walk(7.3f, 11.2f), pick(item(7, "Tap"), 7.4f, 12.6f), walk(7.0f, 11.0f), walk(7.0f, 9.6f),
             walk(7.0f, 8.25f), into_laundry(), walk(10.1f, 11.4f), pick(item(7, "Towel"), 10.15f, 12.55f),
             out_of_laundry(), into_babys_room(), walk(17.2f, 10.6f), pick(item(7, "Duck"), 16.6f, 10.6f),
             walk(17.6f, 11.4f), pick(item(7, "Baby_Spot"), 18.6f, 12.45f), out_of_babys_room(), walk(7.0f, 8.25f),
             walk(7.0f, 9.6f), walk(7.0f, 11.2f), pick(item(7, "Bath_Spot"), 6.9f, 12.55f))},
        {8, join(
                // Lunch: the fridge, the cutting board, the pot onto the stove, a wait while it
                // cooks, then the table.
                open(kDoors + "Door_Kitchen_Hall", 9.95f, 3.75f), walk(11.0f, 3.75f), walk(11.9f, 3.75f),
                walk(12.5f, 5.5f), open("/House/Rooms/Kitchen/Furniture/Fridge", 13.975f, 5.8f),
                pick(item(8, "Vegetables"), 13.975f, 6.0f), walk(15.0f, 6.0f), pick(item(8, "Board_Spot"), 15.5f, 6.1f),
                walk(16.5f, 6.0f), pick(item(8, "Pot"), 17.3f, 6.1f), pick(item(8, "Stove_Spot"), 16.1f, 6.1f),
                stay(item(8, "Cook_Zone"), 16.1f, 6.1f), walk(15.6f, 5.0f), pick(item(8, "Table_Spot"), 15.3f, 3.2f))},
        {9, join(
                // Dishes: three plates from the table, the sink, the rack.
                corridor_to_kitchen(), walk(12.5f, 5.0f), pick(item(9, "Plate_3"), 12.5f, 3.2f), walk(12.5f, 5.0f),
                walk(15.6f, 5.0f), pick(item(9, "Plate_1"), 15.5f, 3.0f), pick(item(9, "Plate_2"), 15.5f, 3.4f),
                walk(17.5f, 4.5f), pick(item(9, "Sink_Spot"), 18.7f, 4.5f), pick(item(9, "Rack_Spot"), 18.7f, 3.35f))},
        {10, join(
                 // Take out the trash: the bathroom bin, the kitchen bin, out of the garden door to the
                 // big bin.
                 into_bathroom(), walk(7.2f, 11.4f), pick(item(10, "Bathroom_Bag"), 7.3f, 12.55f), walk(7.0f, 11.0f),
                 walk(7.0f, 9.6f), walk(7.0f, 8.25f), corridor_to_kitchen(), walk(12.5f, 6.2f), walk(16.5f, 5.6f),
                 walk(18.0f, 2.2f), pick(item(10, "Kitchen_Bag"), 18.6f, 1.05f), walk(18.0f, 1.3f),
                 open(kDoors + "Garden_Door", 18.0f, 0.95f), walk(18.0f, -0.8f),
                 pick(item(10, "Outdoor_Spot"), 20.0f, -1.2f))},
    };
}

}  // namespace hd::test
