#pragma once

// A plain two-field record; both fields are set after construction.
template <class T1, class T2>
struct Pair {
    T1 Item1{};
    T2 Item2{};
};
