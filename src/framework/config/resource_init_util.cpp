/*
 * Checks a range of cells before the header's templates slice it.
 */
#include "framework/config/resource_init_util.h"

#include <stdexcept>

namespace dravok {

int ResourceInitUtil::CountRuns(Cells data, int start, int end, int length) {
  if (start < 0 || start > end || std::cmp_greater_equal(end, data.size()) || length < 1) return 0;
  // Both ends count: cells 2 to 7 are 6, so two runs of 3 but 0 of 4.
  const int cells = end - start + 1;
  return cells % length == 0 ? cells / length : 0;
}

void ResourceInitUtil::Require(bool range_fits) {
  if (!range_fits) throw std::invalid_argument("the range of cells does not fit the row or the value's length");
}

}  // namespace dravok
