/*
 * Turns a calendar date into a time stamp and sets it as the clock's fixed time.
 */
#include "testing/FixedDate.h"

#include <cstdlib>
#include <ctime>

#include "eng/Clock.h"

namespace eng {
namespace testing {

void fixDate(int year, int month, int day) {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    std::tm tm{};
    // tm counts years from 1900 and months from zero, so March is 2.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = 12;
    clock::setFixed(::timegm(&tm));
}

}  // namespace testing
}  // namespace eng
