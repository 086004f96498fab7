#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"

// A copy of the loaded template `prefab` under `parent`, named as the template is; nullptr for an object that is
// no loaded template.
engine::GameObject* CopyListRow(engine::GameObject& prefab, engine::Transform* parent);

// The rows of a list, each a copy of one row template under the list's parent, in order: the task list's
// tasks, a reward road's items, the news. The template is the loaded one a list's member holds when its
// table binds it (`assets::BindTemplate`); each row is named after it. Rows made once are kept: a list that
// shows fewer rows later hides the rest and shows them again before it makes new ones.
template <class Row>
class ListRows {
public:
    // Rows from now on are copies of `prefab`'s template made under `parent`; the rows made before stay.
    void Use(Row* prefab, engine::Transform* parent) {
        prefab_ = prefab;
        parent_ = parent;
    }

    // A new row after the others; nullptr without a template.
    Row* Add() {
        if (!prefab_) {
            return nullptr;
        }
        Row* row = MakeRow();
        if (row != nullptr) {
            rows_.emplace_back(row);
        }
        return row;
    }

    // The first `count` rows shown, made where missing, and the rest hidden.
    void Show(std::size_t count) {
        while (rows_.size() < count && Add() != nullptr) {
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (rows_[i]) {
                ObjectOf(*rows_[i])->SetActive(i < count);
            }
        }
    }

    // Destroys every row.
    void Clear() {
        for (const engine::Ref<Row>& row : rows_) {
            if (row) {
                engine::Object::Destroy(ObjectOf(*row));
            }
        }
        rows_.clear();
    }

    std::size_t size() const { return rows_.size(); }
    Row* operator[](std::size_t index) const { return rows_[index].Get(); }

private:
    static constexpr bool kWholeObject = std::is_same_v<Row, engine::GameObject>;

    Row* MakeRow() {
        engine::GameObject* copy = CopyListRow(*ObjectOf(*prefab_), parent_.Get());
        if (copy == nullptr) {
            return nullptr;
        }
        if constexpr (kWholeObject) {
            return copy;
        } else {
            return copy->GetComponent<Row>();
        }
    }
    static engine::GameObject* ObjectOf(Row& row) {
        if constexpr (kWholeObject) {
            return &row;
        } else {
            return row.gameObject();
        }
    }

    engine::Ref<Row> prefab_;
    engine::Ref<engine::Transform> parent_;
    std::vector<engine::Ref<Row>> rows_;
};
