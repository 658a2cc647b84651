/*
 * Registers the `Analytics` component under the name "Analytics".
 */
#include "analytics/analytics_types.h"

#include "analytics/analytics.h"
#include "engine/describe.h"

namespace hd {

void register_analytics_types() { register_type<Analytics>("Analytics"); }

}  // namespace hd
