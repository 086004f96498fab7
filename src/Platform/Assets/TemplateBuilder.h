#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"

namespace engine {
class Transform;
}

// Object templates and scenes written as tables: a row per node, in the order the nodes are made. This is the
// form an authored prefab takes here, so that two hundred screens read alike and one builder makes them all.
namespace assets {

// A row's node: a value of the screen's own node enumeration (kept in a header of its own per screen), whose
// values are the row indices. Converting from any enumeration keeps the rows readable as names.
struct NodeId {
    static constexpr std::uint16_t kNone = 0xFFFF;

    std::uint16_t index = kNone;

    constexpr NodeId() = default;
    template <class E>
        requires std::is_enum_v<E>
    constexpr NodeId(E node) : index(static_cast<std::uint16_t>(node)) {}  // NOLINT: the screen's names convert

    static constexpr NodeId Root() {
        NodeId root;
        root.index = 0;
        return root;
    }
    constexpr bool none() const { return index == kNone; }
    friend constexpr bool operator==(NodeId, NodeId) = default;
};

// Sets a script's member (an `engine::Ref<T>`, a `T*`, or a `std::vector<engine::Ref<T>>` that the rows fill
// in order) to what a built node carries: its component T, or the node itself for T = engine::GameObject.
// Made by `Bind<&Script::member>()`; `BindTemplate<&Script::member>(address)` gives the member the part of
// another registered template instead (the loaded template, which the script copies: a list's row, a floater).
struct Binding {
    // The node that carries the script.
    NodeId script = NodeId::Root();
    // False when the script or the node's part is missing.
    bool (*set)(engine::GameObject& scriptNode, engine::GameObject& node) = nullptr;
    // True when the member refers to the node's part (for a list: holds it).
    bool (*holds)(engine::GameObject& scriptNode, engine::GameObject& node) = nullptr;
    // Empty: the node is the binding's own row. Else the address of the template whose root is the node.
    std::string_view templateAddress = {};

    explicit operator bool() const { return set != nullptr; }
};

// Every field has a default, so that a row names only what it sets.
struct TemplateNode {
    NodeId id = {};
    // Unique among the node's siblings, as paths ("Panel/Title") find nodes by name. Empty for the root,
    // which is named after the table's address.
    std::string_view name = {};
    // None for the root (row 0). Every other row names an earlier row, except the further roots of a scene
    // with several: rows of a scene table without a parent.
    NodeId parent = {};
    // Adds the node's components and gives them the settings that matter (see `Add`).
    std::function<void(engine::GameObject&)> make = {};
    bool active = true;
    // The script members that take this node (most rows bind one or none; a list item binds itself into
    // the list and its own parts into its item script).
    std::vector<Binding> binds = {};
};

// "prefabs/TextFloater" for an object template, "Scenes/" + name for a scene (whose first root object takes
// the scene's name, its further roots their rows' names). The rows live as long as the program: tables are
// function-local statics.
struct TemplateTable {
    std::string_view address = {};
    std::span<const TemplateNode> nodes = {};
};

class TemplateBuilder {
public:
    // Builds the table on `root`, which becomes row 0: every other row a new object under its parent row's,
    // in row order (so rows also give the sibling order), a scene's further roots under `rootsParent` (none:
    // at the top of the scene being made), then binds the members. The objects by node id.
    // Throws std::logic_error, naming the address and the row, for rows out of step with their ids, a parent
    // that is not an earlier row, a second root of an object template, or a binding whose script or part is
    // missing (a bound template that cannot load or that is being built itself, too).
    static std::vector<engine::GameObject*> Build(const TemplateTable& table, engine::GameObject& root,
                                                  engine::Transform* rootsParent = nullptr);
    // The node a binding of `row` takes: the row itself, or the loaded template it names.
    static engine::GameObject* BoundNode(const Binding& binding, engine::GameObject& row);

    // Makes the table what its address loads: a template of the asset loader or a scene of the scene manager.
    // A later table of the same address takes the place of the earlier one.
    static void Register(const TemplateTable& table);
    // The tables registered since the static state was last reset, in registration order.
    static const std::vector<const TemplateTable*>& Registered();
    static bool IsScene(const TemplateTable& table);
};

// What a row without settings to give hands its components to.
struct NoSettings {
    template <class... C>
    void operator()(C&... /*components*/) const {}
};

// A row's `make` that adds the components C in order and, when given, hands them to `configure(C&...)` for
// their settings: `Add<ui::RectTransform, ui::Image>([](ui::RectTransform&, ui::Image& image) { ... })`.
template <class... C, class Configure = NoSettings>
std::function<void(engine::GameObject&)> Add(Configure configure = {}) {
    return [configure](engine::GameObject& node) {
        // A braced list adds them left to right; arguments of a call would come in any order.
        const std::tuple<C*...> added{node.AddComponent<C>()...};
        std::apply([&configure](C*... component) { configure(*component...); }, added);
    };
}

namespace detail {

template <class Member>
struct MemberOf;
template <class S, class F>
struct MemberOf<F S::*> {
    using Script = S;
    using Field = F;
};

template <class F>
struct PartOf;
template <class T>
struct PartOf<engine::Ref<T>> {
    using Type = T;
    static constexpr bool list = false;
};
template <class T>
struct PartOf<T*> {
    using Type = T;
    static constexpr bool list = false;
};
template <class T>
struct PartOf<std::vector<engine::Ref<T>>> {
    using Type = T;
    static constexpr bool list = true;
};

template <class T>
T* Part(engine::GameObject& node) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return &node;
    } else {
        return node.GetComponent<T>();
    }
}

}  // namespace detail

// The binding of `Member` (`&Script::m_Field`) on the script carried by the node `script`.
template <auto Member>
Binding Bind(NodeId script = NodeId::Root()) {
    using Script = typename detail::MemberOf<decltype(Member)>::Script;
    using Field = typename detail::MemberOf<decltype(Member)>::Field;
    using Part = typename detail::PartOf<Field>::Type;
    Binding binding;
    binding.script = script;
    binding.set = [](engine::GameObject& scriptNode, engine::GameObject& node) {
        auto* owner = scriptNode.GetComponent<Script>();
        Part* part = detail::Part<Part>(node);
        if (owner == nullptr || part == nullptr) {
            return false;
        }
        if constexpr (detail::PartOf<Field>::list) {
            (owner->*Member).emplace_back(part);
        } else {
            owner->*Member = part;
        }
        return true;
    };
    binding.holds = [](engine::GameObject& scriptNode, engine::GameObject& node) {
        const auto* owner = scriptNode.GetComponent<Script>();
        const Part* part = detail::Part<Part>(node);
        if (owner == nullptr || part == nullptr) {
            return false;
        }
        const Field& field = owner->*Member;
        if constexpr (detail::PartOf<Field>::list) {
            return std::any_of(field.begin(), field.end(), [part](const auto& held) { return held.Get() == part; });
        } else if constexpr (std::is_pointer_v<Field>) {
            return field == part;
        } else {
            return field.Get() == part;
        }
    };
    return binding;
}

// The binding of `Member` to the part of the registered template at `address` (loaded once and kept): the
// script copies it at run time, as a list makes its rows.
template <auto Member>
Binding BindTemplate(std::string_view address, NodeId script = NodeId::Root()) {
    Binding binding = Bind<Member>(script);
    binding.templateAddress = address;
    return binding;
}

}  // namespace assets
