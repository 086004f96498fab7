#pragma once

#include <cstdint>
#include <string_view>

namespace assets {
struct TemplateTable;
}

// Where a screen is made: under the UI hub's own object, in the hub's safe-area rectangle, or under the
// parent its opener names (the loading screen's holders before the hub exists, a list's content for its
// rows, the level's holders for its parts). Scenes have no parent.
enum class ScreenParent : std::uint8_t { Hub, SafeArea, Opener };

// Where a screen stands among its siblings, set each time it is opened: where it was made (last, when it
// was made), in front of all of them, directly behind the top bar (a dialog: the bar stays drawn over it,
// and a dialog made elsewhere moves beside the bar) or directly in front of it (the level start). Without a
// top bar among its siblings a screen placed beside it goes in front.
enum class ScreenOrder : std::uint8_t { AsMade, InFront, BehindTopBar, InFrontOfTopBar };

// A screen's descriptor, declared beside its node ids (XNodes.h): the one place where its address is
// written. Its template table takes the address from here, `ScreenRegistry::Register` registers the table
// by it, and the screen is opened by it (`UIController::Open`, `ScreenLoader::Make`).
struct ScreenDesc {
    // "prefabs/" + name for an object template, "Scenes/" + name for a scene.
    std::string_view address;
    ScreenParent parent = ScreenParent::Opener;
    ScreenOrder order = ScreenOrder::AsMade;
    // The screen's rows, defined in its XTemplate.cpp.
    const assets::TemplateTable& (*table)() = nullptr;

    // A dialog is made from "prefabs/" + its class name, in the safe area, directly behind the top bar.
    static constexpr ScreenDesc Dialog(std::string_view address, const assets::TemplateTable& (*table)()) {
        return {.address = address,
                .parent = ScreenParent::SafeArea,
                .order = ScreenOrder::BehindTopBar,
                .table = table};
    }
    constexpr bool IsScene() const { return address.starts_with("Scenes/"); }
};

// What an opener that has nothing to set on a screen just made passes.
struct NothingToSet {
    template <class T>
    void operator()(T& /*screen*/) const {}
};
