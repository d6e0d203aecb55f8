// Test helper: fixes the layer's clock at noon UTC of a given date (TZ is set to UTC), so local
// dates and weekdays are known.
#pragma once

namespace eng {
namespace testing {

void fixDate(int year, int month, int day);

}  // namespace testing
}  // namespace eng
