/*
 * Colours a row of star images by a count, read from the saved stars when a row with its own level
 * is enabled, or given by the caller of Show.
 */
#include "menu/star_row.h"

#include "engine/describe.h"
#include "engine/ui/graphic.h"
#include "save/prefab_data.h"

namespace hd {

void Star_Row::OnEnable() {
    if (level >= 0) Show(Prefab_Data::Stars_Get(level));
}

void Star_Row::Show(int count) {
    shown_ = count;
    // A count above the row's size lights every star, zero or less none; an empty reference is
    // skipped but keeps its place.
    for (size_t i = 0; i < stars.size(); ++i)
        if (Image* img = stars[i].get()) img->color = int(i) < count ? lit : unlit;
}

void Star_Row::describe(Describe<Star_Row>& d) {
    d.base<Component>();
    d.field("stars", &Star_Row::stars).field("level", &Star_Row::level);
    d.field("lit", &Star_Row::lit).field("unlit", &Star_Row::unlit);
    d.state("shown", &Star_Row::shown_);
    d.op("Show", &Star_Row::Show);
}

}  // namespace hd
