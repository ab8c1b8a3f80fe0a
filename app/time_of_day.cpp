// The local time of day from the system's clock.
#include "app/time_of_day.h"

#include <chrono>
#include <ctime>

namespace kelvoru {

// Takes whole seconds through the local calendar and adds back the fraction that time_t drops:
// 01:02:03.5 gives 3600 + 120 + 3 + 0.5 = 3723.5. Late in the day a float holds steps of 1/128 s.
float SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    const double fraction =
        duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
    return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction);
}

}  // namespace kelvoru
