#pragma once

// The combo level of a streak, as the events' challenges hear it.
enum class ComboLevel {
    Level0 = 0,
    Level1 = 1,
    Level2 = 2,
};
