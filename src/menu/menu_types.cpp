#include "menu/menu_types.h"

#include "engine/describe.h"
#include "menu/menu_script.h"

namespace hd {

void register_menu_types() {
    register_type<MenuScript>("MenuScript");
}

}  // namespace hd
