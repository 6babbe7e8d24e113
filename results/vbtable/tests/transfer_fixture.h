// A message file whose message n reads "M<n>", so that a test sees which message went where.
#pragma once

#include "results/common/testing/numbered_messages.h"

namespace vbtable::testing {

using results::testing::numberedMessages;

} // namespace vbtable::testing
