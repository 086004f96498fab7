#pragma once

#include <string_view>

// A record the publisher framework's server sends, filled from its text.
class ServerObject {
public:
    virtual ~ServerObject() = default;
    // False when the text is not a document of this record at all; the record is then unchanged.
    virtual bool Read(std::string_view text) = 0;
};
