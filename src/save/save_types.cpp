#include "save/save_types.h"

#include "engine/describe.h"
#include "save/prefab_data.h"

namespace hd {

void register_save_types() { register_type<Prefab_Data>("Prefab_Data"); }

}  // namespace hd
