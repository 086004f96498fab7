#pragma once

// The two JSON value types by name only, for headers that declare records or pass documents along without
// looking inside them (nlohmann's full header is one of the most expensive a unit can include).

#include <nlohmann/json_fwd.hpp>

namespace serial {

// The document a reader walks: objects keep the key order of the text, which post-read hooks may depend on.
using Doc = nlohmann::ordered_json;
// The value a writer builds: objects are std::maps, so their keys come out in ordinal (UTF-8 byte) order.
using Json = nlohmann::json;

class Context;

}  // namespace serial
