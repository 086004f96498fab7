/*
 * Builds trees of game objects from tables of rows and registers those tables as scenes or as
 * addressable templates. Build works in two passes: the first checks and creates each row in
 * order, the second binds scripts to nodes. A binding may name another template, whose load can
 * run Build again inside the current one; the list of addresses under construction stops such
 * nesting from looping. A faulty table ends in a std::logic_error that names the table, and in
 * most cases the row.
 */
#include "Platform/Assets/TemplateBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"

namespace assets {
namespace {

constexpr std::string_view kScenePrefix = "Scenes/";

struct Registry {
    std::vector<const TemplateTable*> tables;
};

// The tables being built now, outermost first: a template bound while it is being built would build itself
// without end.
struct Building {
    std::vector<std::string_view> addresses;
};

// "Scenes/Menu/Intro" gives "Intro"; an address without a slash comes back whole.
std::string_view LastSegment(std::string_view address) { return address.substr(address.rfind('/') + 1); }

// Reads the row's name for the message, so row must be a valid index into the table.
[[noreturn]] void Refuse(const TemplateTable& table, std::size_t row, const std::string& what) {
    throw std::logic_error("The template table '" + std::string(table.address) + "', row " + std::to_string(row) +
                           " ('" + std::string(table.nodes[row].name) + "'): " + what);
}

// Checked on every build rather than once: a table is a handful of rows, and a wrong one must never build
// a half-wired screen.
void CheckRow(const TemplateTable& table, std::size_t row) {
    const TemplateNode& node = table.nodes[row];
    // Parents and bindings refer to rows by index, so an id that differs from its position would
    // point them at the wrong object.
    if (node.id.index != row) {
        Refuse(table, row, "its id is " + std::to_string(node.id.index) + ", out of step with the node ids");
    }
    if (row == 0) {
        if (!node.parent.none()) {
            Refuse(table, row, "the root has no parent");
        }
    } else if (node.parent.none() ? !TemplateBuilder::IsScene(table) : node.parent.index >= row) {
        // Build creates rows from first to last, so row 3 can hang only under rows 0 to 2; a later
        // parent would index past the end of built.
        Refuse(table, row, "its parent must be an earlier row (only a scene has further roots)");
    }
}

// Creates the object of any row after the first. A row without a parent goes under rootsParent, or
// stays unparented when that is nullptr. Passing false to SetParent keeps the local placement
// rather than the world one.
engine::GameObject* MakeNode(const TemplateNode& node, const std::vector<engine::GameObject*>& built,
                             engine::Transform* rootsParent) {
    engine::GameObject* object = engine::GameObject::Create(std::string(node.name));
    engine::Transform* parent = node.parent.none() ? rootsParent : built[node.parent.index]->transform();
    if (parent != nullptr) {
        object->transform()->SetParent(parent, false);
    }
    return object;
}

// Marks a table as under construction for the lifetime of the scope. If A binds B and B binds A,
// the second A is found in the list and throws. The destructor also runs when a build throws, so
// the address does not linger and block a later build; a constructor that throws has pushed
// nothing, and nothing is popped.
class BuildingScope {
public:
    BuildingScope(const TemplateTable& table) : addresses_(engine::StaticState::Fresh<Building>().addresses) {
        if (std::find(addresses_.begin(), addresses_.end(), table.address) != addresses_.end()) {
            throw std::logic_error("The template table '" + std::string(table.address) +
                                   "' is bound, through its own rows or a bound template's, to itself");
        }
        addresses_.push_back(table.address);
    }
    ~BuildingScope() { addresses_.pop_back(); }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;

private:
    std::vector<std::string_view>& addresses_;
};

// Applies the bindings of one row, which supplies the node while binding.script names the row that
// receives it. Needs built to be complete, since the script may sit on a later row.
void BindRow(const TemplateTable& table, std::size_t row, const std::vector<engine::GameObject*>& built) {
    for (const Binding& binding : table.nodes[row].binds) {
        if (binding.script.index >= built.size()) {
            Refuse(table, row, "a binding names no row for its script");
        }
        engine::GameObject* node = TemplateBuilder::BoundNode(binding, *built[row]);
        if (node == nullptr) {
            Refuse(table, row, "the template '" + std::string(binding.templateAddress) + "' it binds cannot be loaded");
        }
        // An empty binding is refused before its setter is called; a setter that returns false
        // means that the script or the wanted part was not found.
        if (!binding || !binding.set(*built[binding.script.index], *node)) {
            Refuse(table, row, "a binding finds no script on row " + std::to_string(binding.script.index) +
                                   " or no part of " +
                                   (binding.templateAddress.empty() ? "this row" : "the template it binds") +
                                   " to give");
        }
    }
}

}  // namespace

std::vector<engine::GameObject*> TemplateBuilder::Build(const TemplateTable& table, engine::GameObject& root,
                                                        engine::Transform* rootsParent) {
    if (table.nodes.empty()) {
        throw std::logic_error("The template table '" + std::string(table.address) + "' has no rows");
    }
    // Must stay alive through the binding pass, because that is where nested templates are loaded.
    const BuildingScope building(table);
    std::vector<engine::GameObject*> built;
    built.reserve(table.nodes.size());
    for (std::size_t row = 0; row < table.nodes.size(); ++row) {
        CheckRow(table, row);
        const TemplateNode& node = table.nodes[row];
        // Row 0 fills the object the caller made, so neither its name in the table nor rootsParent
        // is applied to it here.
        engine::GameObject* object = row == 0 ? &root : MakeNode(node, built, rootsParent);
        if (node.make) {
            node.make(*object);
        }
        object->SetActive(node.active);
        built.push_back(object);
    }
    // Bound last, so that a script may sit on any row and a member may take a node made after the script.
    for (std::size_t row = 0; row < table.nodes.size(); ++row) {
        BindRow(table, row, built);
    }
    return built;
}

// Gives the row's own object, or the loaded template when the binding has an address. Waiting
// finishes the load within this call; a failed one yields nullptr, which BindRow turns into an
// error.
engine::GameObject* TemplateBuilder::BoundNode(const Binding& binding, engine::GameObject& row) {
    if (binding.templateAddress.empty()) {
        return &row;
    }
    auto load = Addressables::LoadAssetAsync<engine::GameObject>(std::string(binding.templateAddress));
    load->WaitForCompletion();
    return load->ResultAs<engine::GameObject>();
}

// Keeps a pointer to the table and captures it by reference, so the table must outlive its
// registration. Nothing is checked here: a wrong row shows up only when the scene or template is
// built.
void TemplateBuilder::Register(const TemplateTable& table) {
    auto& tables = engine::StaticState::Fresh<Registry>().tables;
    // A table with the same address takes the place of the earlier one and moves to the end of the
    // list.
    std::erase_if(tables, [&table](const TemplateTable* held) { return held->address == table.address; });
    tables.push_back(&table);
    if (IsScene(table)) {
        engine::SceneManager::RegisterScene(table.address, [&table](engine::Scene) {
            Build(table, *engine::GameObject::Create(std::string(LastSegment(table.address))));
        });
    } else {
        Addressables::RegisterTemplate(std::string(table.address),
                                       [&table](engine::GameObject& root) { Build(table, root); });
    }
}

const std::vector<const TemplateTable*>& TemplateBuilder::Registered() {
    return engine::StaticState::Fresh<Registry>().tables;
}

bool TemplateBuilder::IsScene(const TemplateTable& table) { return table.address.starts_with(kScenePrefix); }

}  // namespace assets
