// The bot's ways through levels 4 to 11.
#include "game/levels/walkthrough_routes.h"

namespace hd::test {

std::vector<Route> routes_4_to_11() {
    return {
        {3, join(
                // School run: the bag in the daughter's room, the bottle and the lunch box in the
                // kitchen, then the daughter by the front door.
                into_daughters_room(), walk(by(furniture("Daughter_Room", "Bookshelf"), -0.6f, 1.365f)),
                pick(item(3, "School_Bag"), 0.25f, 0.8f), out_of_daughters_room(), corridor_to_kitchen(),
                walk(at_door("Door_Kitchen_Corridor", 1.3f)), walk(by(furniture("Kitchen", "Stove"), -0.3f, 1.125f)),
                pick(item(3, "Water_Bottle"), -0.8f, 0.0f), walk(by(furniture("Kitchen", "Chair_N2"), -1.6f, -0.95f)),
                pick(item(3, "Lunch_Box"), 0.0f, 0.95f), walk(by(furniture("Kitchen", "Chair_N2"), -0.9f, -1.15f)),
                walk(at_door("Door_Kitchen_Corridor", 1.3f)), walk(at_door("Door_Kitchen_Corridor", 0.5f)),
                walk(at_door("Door_Kitchen_Corridor", -0.75f)), walk(at_door("Passage_1", 0.75f)),
                walk(at_door("Passage_1", -0.5f)), pick(item(3, "Daughter_Spot"), 0.0f, 1.15f))},
        {4, join(
                // Tidy up: a toy in each of the baby's and the daughter's rooms, one on the hall table,
                // two in the living room, then the toy box. The doors open as the bot looks at them.
                into_babys_room(), walk(by(furniture("Baby_Room", "Toy_Shelf"), -0.6f, 1.485f)),
                pick(item(4, "Rattle"), 0.9f, 0.0f), out_of_babys_room(), into_daughters_room(),
                walk(by(furniture("Daughter_Room", "Dresser"), 0.3f, 1.2f)), pick(item(4, "Doll"), 0.0f, 0.95f),
                out_of_daughters_room(), walk(at_door("Passage_1", 0.75f)), walk(at_door("Passage_1", -0.5f)),
                pick(item(4, "Toy_Car"), 0.315f, 0.865f), walk(at_door("Door_Living", -1.5f)),
                open(door("Door_Living"), 0.0f, -0.95f), walk(at_door("Door_Living", 1.0f)),
                walk(by(furniture("Living_Room", "Floor_Lamp"), 0.6f, 0.6f)), pick(item(4, "Teddy"), 0.65f, 0.65f),
                pick(item(4, "Ball"), 0.9f, 0.2f), walk(by(furniture("Living_Room", "Floor_Lamp"), 0.75f, 1.0f)),
                walk(by(furniture("Living_Room", "Floor_Lamp"), 0.65f, -0.8f)),
                walk(by(furniture("Living_Room", "Toy_Box"), -1.2f, 1.25f)), pick(item(4, "Box_Spot"), 0.0f, 0.95f))},
        {5, join(
                // Green thumb: the watering can on the washing machine, out of the front door, the
                // three flower boxes.
                into_laundry(), walk(by(furniture("Laundry", "Ironing_Board"), 0.2f, 0.7f)),
                pick(item(5, "Watering_Can"), -0.1f, 1.0f), out_of_laundry(), walk(at_door("Passage_1", -0.5f)),
                walk(at_door("Front_Door", 2.0f)), open(door("Front_Door"), 0.0f, 0.95f),
                walk(at_door("Front_Door", -0.6f)), walk(at_door("Front_Door", -1.6f)),
                walk(by(garden("Bed_Front"), 0.0f, -2.2f)), pick(item(5, "Garden/Plant_3"), 0.0f, 1.0f),
                pick(item(5, "Garden/Plant_2"), 0.0f, 1.0f), pick(item(5, "Garden/Plant_1"), 0.0f, 1.0f))},
        {6, join(
                // Special delivery: from the living room to the front door, the parcel on the
                // doorstep, then the hall table.
                walk(at_door("Door_Living", 1.0f)), open(door("Door_Living"), 0.0f, 0.95f),
                walk(at_door("Door_Living", -0.9f)), walk(at_door("Front_Door", 2.0f)),
                open(door("Front_Door"), 0.0f, 0.95f), pick(item(6, "Parcel"), -0.174f, 0.985f),
                walk(by(door("Door_Living"), -0.75f, -1.5f)), pick(item(6, "Table_Spot"), 0.0f, 0.945f))},
        {7, join(
                // Bath time: the tap, a towel from the laundry, the duck and the baby from her room,
                // then the bath.
                into_bathroom(), walk(by(furniture("Bathroom", "Toilet"), -0.4f, 0.85f)),
                pick(item(7, "Tap"), -0.32f, -0.95f), walk(at_door("Door_Bathroom", 2.0f)),
                walk(at_door("Door_Bathroom", 0.6f)), walk(at_door("Door_Bathroom", -0.75f)), into_laundry(),
                walk(by(furniture("Laundry", "Shelves"), -0.6f, 0.65f)), pick(item(7, "Towel"), 0.0f, 1.0f),
                out_of_laundry(), into_babys_room(), walk(by(furniture("Baby_Room", "Toy_Shelf"), 0.0f, 1.485f)),
                pick(item(7, "Duck"), 0.0f, 0.88f), walk(by(furniture("Baby_Room", "Rocking_Chair"), -0.354f, 1.768f)),
                pick(item(7, "Baby_Spot"), 0.0f, -1.125f), out_of_babys_room(), walk(at_door("Door_Bathroom", -0.75f)),
                walk(at_door("Door_Bathroom", 0.6f)), walk(by(furniture("Bathroom", "Toilet"), -0.4f, 1.15f)),
                pick(item(7, "Bath_Spot"), 0.0f, -1.0f))},
        {8, join(
                // Lunch: the fridge, the cutting board, the pot onto the stove, a wait while it
                // cooks, then the table.
                open(door("Door_Kitchen_Hall"), 0.0f, -1.05f), walk(at_door("Door_Kitchen_Hall", 0.0f)),
                walk(at_door("Door_Kitchen_Hall", 0.9f)), walk(at_door("Door_Kitchen_Corridor", 2.0f)),
                open(furniture("Kitchen", "Fridge"), 0.0f, 1.305f), pick(item(8, "Vegetables"), 0.0f, 1.0f),
                walk(by(furniture("Kitchen", "Toaster"), -0.25f, 1.075f)), pick(item(8, "Board_Spot"), 0.0f, -0.88f),
                walk(by(furniture("Kitchen", "Stove"), -0.3f, 1.125f)), pick(item(8, "Pot"), 0.0f, -0.88f),
                pick(item(8, "Stove_Spot"), 0.04f, -0.885f), stay(item(8, "Cook_Zone"), 0.0f, 0.0f),
                walk(by(furniture("Kitchen", "Chair_N2"), -1.2f, -0.95f)), pick(item(8, "Table_Spot"), 1.3f, 0.0f))},
        {9, join(
                // Dishes: three plates from the table, the sink, the rack.
                corridor_to_kitchen(), walk(by(furniture("Kitchen", "Chair_N1"), 1.1f, -0.95f)),
                pick(item(9, "Plate_3"), -1.05f, 0.0f), walk(by(furniture("Kitchen", "Chair_N1"), 1.1f, -0.95f)),
                walk(by(furniture("Kitchen", "Chair_N2"), -1.2f, -0.95f)), pick(item(9, "Plate_1"), 1.05f, 0.05f),
                pick(item(9, "Plate_2"), 1.05f, -0.05f), walk(by(furniture("Kitchen", "Sink"), 0.0f, 2.125f)),
                pick(item(9, "Sink_Spot"), 0.0f, 0.92f), pick(item(9, "Rack_Spot"), 0.0f, 0.875f))},
        {10, join(
                 // Take out the trash: the bathroom bin, the kitchen bin, out of the garden door to the
                 // big bin.
                 into_bathroom(), walk(by(furniture("Bathroom", "Toilet"), -0.2f, 0.95f)),
                 pick(item(10, "Bathroom_Bag"), -0.92f, 0.0f), walk(at_door("Door_Bathroom", 2.0f)),
                 walk(at_door("Door_Bathroom", 0.6f)), walk(at_door("Door_Bathroom", -0.75f)), corridor_to_kitchen(),
                 walk(at_door("Door_Kitchen_Corridor", 1.3f)), walk(by(furniture("Kitchen", "Stove"), -0.3f, 1.525f)),
                 walk(by(furniture("Kitchen", "Counter_East_S"), -0.65f, 1.625f)),
                 pick(item(10, "Kitchen_Bag"), -0.95f, 0.0f), walk(at_door("Garden_Door", 1.3f)),
                 open(door("Garden_Door"), 0.0f, 0.95f), walk(at_door("Garden_Door", -0.8f)),
                 pick(item(10, "Outdoor_Spot"), 0.0f, 1.0f))},
    };
}

}  // namespace hd::test
