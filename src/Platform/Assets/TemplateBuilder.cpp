#include "Platform/Assets/TemplateBuilder.h"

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

std::string_view LastSegment(std::string_view address) { return address.substr(address.rfind('/') + 1); }

[[noreturn]] void Refuse(const TemplateTable& table, std::size_t row, const std::string& what) {
    throw std::logic_error("The template table '" + std::string(table.address) + "', row " + std::to_string(row) +
                           " ('" + std::string(table.nodes[row].name) + "'): " + what);
}

// Checked on every build rather than once: a table is a handful of rows, and a wrong one must never build
// a half-wired screen.
void CheckRow(const TemplateTable& table, std::size_t row) {
    const TemplateNode& node = table.nodes[row];
    if (node.id.index != row) {
        Refuse(table, row, "its id is " + std::to_string(node.id.index) + ", out of step with the node ids");
    }
    if (row == 0 ? !node.parent.none() : node.parent.none() || node.parent.index >= row) {
        Refuse(table, row, row == 0 ? "the root has no parent" : "its parent must be an earlier row");
    }
}

}  // namespace

std::vector<engine::GameObject*> TemplateBuilder::Build(const TemplateTable& table, engine::GameObject& root) {
    if (table.nodes.empty()) {
        throw std::logic_error("The template table '" + std::string(table.address) + "' has no rows");
    }
    std::vector<engine::GameObject*> built;
    built.reserve(table.nodes.size());
    for (std::size_t row = 0; row < table.nodes.size(); ++row) {
        CheckRow(table, row);
        const TemplateNode& node = table.nodes[row];
        engine::GameObject* object = &root;
        if (row > 0) {
            object = engine::GameObject::Create(std::string(node.name));
            object->transform()->SetParent(built[node.parent.index]->transform(), false);
        }
        if (node.make) {
            node.make(*object);
        }
        object->SetActive(node.active);
        built.push_back(object);
    }
    // Bound last, so that a script may sit on any row and a member may take a node made after the script.
    for (std::size_t row = 0; row < table.nodes.size(); ++row) {
        for (const Binding& binding : table.nodes[row].binds) {
            if (binding.script.index >= built.size()) {
                Refuse(table, row, "a binding names no row for its script");
            }
            if (!binding || !binding.set(*built[binding.script.index], *built[row])) {
                Refuse(table, row, "a binding finds no script on row " + std::to_string(binding.script.index) +
                                       " or no part of this row to give");
            }
        }
    }
    return built;
}

void TemplateBuilder::Register(const TemplateTable& table) {
    auto& tables = engine::StaticState::Fresh<Registry>().tables;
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
