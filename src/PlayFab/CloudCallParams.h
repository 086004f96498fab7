#pragma once

#include <initializer_list>
#include <utility>

#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"

// The small pieces the game-action operations build their calls' parameters from.
namespace cloud_call {

inline serial::Doc Params(std::initializer_list<std::pair<const char*, serial::Doc>> entries) {
    serial::Doc params = serial::Doc::object();
    for (const auto& [key, value] : entries) {
        params[key] = value;
    }
    return params;
}

// A single price or reward as the list a call carries; none gives an empty list.
inline ResourceList ListOf(const ResourcePtr& resource) { return resource ? ResourceList{resource} : ResourceList{}; }

}  // namespace cloud_call
