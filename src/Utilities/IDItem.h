#pragma once

#include <string>

// The tiny base record of most configuration, task, event and shop records: an id, which is also its
// text form.
class IDItem {
public:
    virtual ~IDItem() = default;

    virtual std::string ToString() const { return id; }

    std::string id;
};
