#pragma once

namespace ostrivan {

// A moment of the local clock, to the second.
struct LocalDateTime
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The local date and time now.
LocalDateTime LocalNow();

} // namespace ostrivan
